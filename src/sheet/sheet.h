// One page of the open note: paper, four layers of content, a mode, a change tracker and a file. The page stack owns
// it, and may destroy it at any time outside the page's own signals, also while it loads or saves. A new page is cheap:
// it has read nothing and holds no ink canvas until SheetCacher restores it.
#pragma once

#include "base/entity_type.h"
#include "platform/async/async.h"
#include "platform/files/storage_item.h"
#include "sheet/layers/entity_layers.h"
#include "sheet/paper.h"
#include "sheet/saving/status.h"
#include "sheet/sheet_mode.h"
#include "sheet/turns.h"
#include "storage/file_identity.h"

#include <QGraphicsObject>

#include <memory>
#include <vector>

namespace pavilune {

class Note;
class Selection;
class SheetInput;
struct LoadedPage;

class Sheet : public QGraphicsObject, public EntityLayers {
    Q_OBJECT

public:
    /// What shape drawing makes, on every page.
    static inline EntityType ShapeType = EntityType::line;

    /// Starts in Inking, on the open note's paper, and up to date.
    explicit Sheet(QSizeF size, QGraphicsItem* parent = nullptr);
    ~Sheet() override;

    // Paper

    void SetPageSize(QSizeF size);
    QSizeF GetPageSize() const { return _pageSize; }
    QRectF boundingRect() const override { return {QPointF(), _pageSize}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
    /// Shows the paper of SettingsCurrent. `customPaper` is its decoded picture, null for a built-in paper. When the
    /// colour is a new one, content that would vanish on it is recoloured, now or as soon as it is read.
    void SetPaperImage(const QImage& customPaper);
    const QImage& GetPaperImage() const { return _paper.CustomPaper(); }
    /// Lays the title box over the content. The page owns it from then on; it is in no saved picture.
    void AddTitle(QGraphicsItem* title);

    // Tools

    const SheetMode& Mode() const { return _mode; }
    void SetMode(Modes mode);
    void OverrideCurrentMode(Modes mode);
    void RestoreOverriddenMode();
    void SetCurrentPen(const PenAttributes& pen);
    /// Applies the ink input mode setting: whether fingers draw or scroll.
    void TouchEnableInit();
    /// Ends the stroke that is being written, the editing of a text box and the selection.
    void FinishEditing();

    // Selection

    Selection& GetSelection() const { return *_selection; }
    /// Whether anything is selected.
    bool IsSelectedSheet() const;
    /// Emits SelectionClear first.
    void SelectEntity(const Entity& entity);

    // Adding content. Each of these selects what it added, and is one undo step.

    /// Does nothing for an empty text. `rich` marks RTF; when that cannot be read it throws Error.
    void AddTextAndSelect(const QString& text, bool rich);
    /// Centred below the top margin, or in the part of the page that is on screen. Throws Error for a file that is
    /// no picture.
    Task<> InsertFileAsync(StorageFile file);
    /// At its own size, as far as the part of the page that is on screen allows.
    void AddPictureAndSelect(PictureSourcePtr source);

    // File

    /// Null for a page that was never saved.
    const StorageFile& File() const { return _file; }
    void SetFile(const StorageFile& file) { _file = file; }
    /// The file was not written on the note's paper, or on one that is not known, as a page from the desktop: its
    /// content takes the colours that show on the note's paper when it comes.
    void SetFileFromElsewhere();
    /// What the file held when the page last read or wrote it.
    const FileIdentity& KnownFile() const { return _fileIdentity; }
    /// The page's position in its note, from 0.
    int SaveIndex() const { return _saveIndex; }
    void SetSaveIndex(int index) { _saveIndex = index; }
    Status& GetStatus() { return _status; }
    const Status& GetStatus() const { return _status; }

    bool IsLoaded() const { return _isLoaded; }
    /// False as long as the file may hold something that is not on the page.
    bool IsEmpty() const;
    /// Reads the file, once. What cannot be read is logged, and the file is kept aside as it is, as soon as it has
    /// been read and at the latest before it is overwritten.
    Task<> LoadAsync();
    /// Whether the file could not be read completely when the page was opened.
    bool OpenedDamaged() const { return _openedDamaged; }
    /// Whether the page's ink could not be read, so that its writing shows only in a picture of the page.
    bool InkShownAsPicture() const { return _inkShownAsPicture; }
    /// It opened damaged, but with all that its file holds.
    bool OpenedWhole() const { return _openedWhole; }
    /// It opened damaged only in its file's own picture, which the page's content draws again when it is saved.
    bool LostOnlyItsPicture() const { return _lostOnlyPicture; }
    /// Where the file was kept as it was when the page opened damaged; empty until it has been. The copy goes along
    /// when the note is given another name or folder.
    QString OriginalKeptAs() const;
    /// Where the latest version that another program had put in the file's place was kept; empty when none was.
    QString OutsideKeptAs() const;
    /// Whether the page has shown a version that another program put in its file's place.
    bool TookOutsideVersion() const { return _tookOutsideVersion; }
    /// What came of TakeOutsideVersionAsync.
    enum class Reread {
        None,
        /// The page shows its file's new version.
        Taken,
        /// The user is writing or typing on the page, which takes it when they have done.
        Later
    };
    /// Where another program has put a new version in the file's place since the page read or wrote it, and the page
    /// holds no change of the user's since, the page reads it as it reads its file when it opens, and its undo history
    /// no longer reaches back across. A page with a change keeps it, and its save keeps that version beside it.
    Task<Reread> TakeOutsideVersionAsync();
    /// The page's ink, selected strokes too. It is read if need be; the page gets no canvas for that.
    Task<InkSnapshot> ReadInkAsync();
    /// Writes the page as it is now, after any save of it that is still running. The page then counts as saved for
    /// what was written, and the note has its file and one for its first page. Throws Error (FileError where the disk
    /// is the cause) and logs it; the old file then stays, and so does the page's change.
    Task<> SaveSheetAsync(std::shared_ptr<Note> note);

    // Cache; see SheetCacher.

    /// Whether the page is without an ink canvas. It then shows no ink and takes no input.
    bool IsCached() const;
    /// False once the history refers to the page, whose strokes then have to stay in memory.
    bool CacheEnabled() const { return _cacheEnabled; }
    void DisableCache() { _cacheEnabled = false; }

signals:
    void StrokeStarted();
    /// Not for a stroke that was dropped. `point` is the page's.
    void StrokeEnded(QPointF point);
    /// The pen, the ruler or the shape tool has put these down, unselected. The receiver hands on what reaches into
    /// other pages.
    void ContentPlaced(const pavilune::Keys& keys);
    void ModeChangeRequested(pavilune::Modes mode);
    /// The receiver applies the override before it returns.
    void ModeOverrideChangeRequested(pavilune::Modes mode);
    /// By a finger that draws. `point` is the page's.
    void DoubleTapped(QPointF point);
    /// A pen came near while fingers still draw.
    void DisableInkTouch();
    void TextFocused(pavilune::Text* text);
    void TextOverflow(pavilune::Text* text);
    /// Never for an empty box, which is removed instead. The page selects the box afterwards.
    void TextFocusLost(pavilune::Text* text);
    /// The receiver unselects everything on every page.
    void SelectionClear();
    void SelectionChanged();
    /// The selection's frame is being dragged, and is now this far from where it was. The receiver moves every page's.
    void SelectionMoving(QPointF translation);
    /// The drag has ended; at (0, 0) when it came to nothing.
    void SelectionMoved(QPointF translation);
    /// A handle has resized, rotated or cropped the selection, as an undo step. The receiver hands on what now
    /// reaches into other pages.
    void SelectionReshaped();
    /// The page opened damaged, or its file has been kept aside since.
    void DamageFound();
    /// Another program had changed the page's file since the page read or wrote it, and its version has been kept
    /// beside the page before the page was saved over it.
    void OutsideVersionKept();
    /// The page shows the version that another program put in its file's place.
    void OutsideVersionTaken();

private:
    friend class SheetCacher;
    friend class SheetSaver;

    void ConnectLayers();
    void ApplyCurrentMode();
    void OnSelected() override;
    void AddAndSelect(const EntityPtr& entity);

    // These run in a turn of _contentTurns.
    Task<> ReadFileAsync();
    /// Brings all of the page's content into memory.
    Task<> ReadContentAsync();
    /// When the ink that was set aside in a temporary file is lost: `lost` says why.
    Task<> ReadInkFromFileAsync(QString lost);
    Task<> RereadOutsideVersionAsync(Reread* result);
    /// Loaded, with a file, and holding no change of the user's since it read or wrote it.
    bool CanReread() const;
    /// The pen is down, a gesture runs or a text box is being edited.
    bool IsBeingEdited() const;
    /// Takes everything off the page, as if it had never read its file; no change of the content.
    void DropContent();
    void TakeLoaded(const LoadedPage& page);
    /// While changes are ignored.
    void TakeInk(const LoadedPage& page);
    Task<> KeepDamagedFileAsync();
    /// Content keeps the colours that it was given, or that its file holds, until the paper changes: then it takes
    /// those that it has on the new paper, and what is not in memory takes them when it comes.
    void ShowContentOnPaper();

    QSizeF _pageSize;
    Paper _paper;
    SheetMode _mode;

    StorageFile _file;
    /// What the file held when the page last read or wrote it.
    FileIdentity _fileIdentity;
    int _saveIndex = 0;
    bool _isLoaded = false;
    bool _cacheEnabled = true;
    /// Why the file holds more than the page does. Empty when it does not, or is kept aside.
    QString _damage;
    bool _openedDamaged = false;
    bool _inkShownAsPicture = false;
    bool _openedWhole = false;
    bool _lostOnlyPicture = false;
    QString _originalKeptAs;
    /// What the copy's name adds to the file's.
    QString _keptAsSuffix;
    QString _outsideKeptAsSuffix;
    bool _tookOutsideVersion = false;
    /// The papers that the content shows on: that of the note, which its file holds, until the content comes into
    /// memory. Invalid for a file from elsewhere.
    QColor _entitiesShownOn;
    QColor _inkShownOn;

    Status _status;
    /// Loading, caching and restoring take turns, and so do saves.
    Turns _contentTurns;
    Turns _saveTurns;
    std::unique_ptr<Selection> _selection;
    std::unique_ptr<SheetInput> _input;
};

} // namespace pavilune
