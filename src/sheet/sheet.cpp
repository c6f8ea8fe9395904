#include "sheet/sheet.h"

#include "entities/loader/png_loader.h"
#include "entities/pictures/picture.h"
#include "entities/text/text.h"
#include "platform/error.h"
#include "platform/ink/ink_canvas.h"
#include "services/logging.h"
#include "sheet/history/history.h"
#include "sheet/input/sheet_input.h"
#include "sheet/saving/sheet_saver.h"
#include "sheet/selection/selection.h"
#include "sheet/stand_in_picture.h"
#include "storage/image_file_helper.h"

#include <QFile>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace pavilune {
namespace {

/// The page's own picture, as a picture on it.
EntityPtr PagePictureOf(const LoadedPage& page, QSizeF pageSize)
{
    const auto picture = std::make_shared<Picture>(page.pagePicture);
    picture->Geometry().SetBoundingRectangle(StandInPicture::PlaceOf(page, pageSize));
    return picture;
}

/// What shows live of the page, apart from its ink.
EntitySnapshots ContentOf(const LoadedPage& page)
{
    EntitySnapshots content;
    for (const EntityList* entities : {&page.pictures, &page.shapes, &page.texts}) {
        for (const EntityPtr& entity : *entities)
            content.push_back(entity->Snapshot());
    }
    return content;
}

/// Reads the file as it is now: what it holds for the page, and which version of it that is.
Task<LoadedPage> ReadPageAsync(StorageFile file, QSizeF pageSize)
{
    LoadedPage page = co_await PngLoader::LoadAsync(file);
    if (page.pagePicture) {
        page.pagePicture = co_await StandInPicture::WithoutLiveContentAsync(
            page.pagePicture, StandInPicture::PlaceOf(page, pageSize), ContentOf(page));
    }
    co_return page;
}

} // namespace

Sheet::Sheet(QSizeF size, QGraphicsItem* parent)
    : QGraphicsObject(parent),
      EntityLayers(this),
      _paper(this),
      _entitiesShownOn(SettingsCurrent::Paper().backgroundColor),
      _inkShownOn(_entitiesShownOn),
      _status(*this),
      _selection(std::make_unique<Selection>(*this)),
      _input(std::make_unique<SheetInput>(*this))
{
    setFlag(ItemHasNoContents);
    _paper.setZValue(PaperDepth);
    SetPageSize(size);
    ConnectLayers();
}

Sheet::~Sheet() = default;

void Sheet::ConnectLayers()
{
    TextLayer* texts = &GetTextLayer();

    connect(&GetStrokeLayer(), &StrokeLayer::Changed, &_status, &Status::Invalidate);
    connect(texts, &TextLayer::TextChanged, &_status, &Status::Invalidate);
    for (const EntityManager* manager : Managers())
        connect(manager, &EntityManager::Changed, &_status, &Status::Invalidate);

    connect(&_status, &Status::Changed, this, [this] { _selection->Update(); });

    connect(texts, &TextLayer::TextFocused, this, &Sheet::TextFocused);
    connect(texts, &TextLayer::TextOverflow, this, &Sheet::TextOverflow);
    connect(texts, &TextLayer::TextFocusLost, this, [this](Text* text) {
        emit TextFocusLost(text);
        SelectEntity(*text);
    });
    connect(texts, &TextLayer::TextAbandoned, this,
            [this](const EntityPtr& text) { History::Retract(*this, Keys::Of({text})); });
}

void Sheet::SetPageSize(QSizeF size)
{
    if (size == _pageSize)
        return;
    prepareGeometryChange();
    _pageSize = size;
    _paper.SetSize(size);
    GetStrokeLayer().SetSize(size);
    GetPictureLayer().SetPageSize(size);
}

void Sheet::SetPaperImage(const QImage& customPaper)
{
    _paper.Set(SettingsCurrent::Paper(), customPaper);
    ShowContentOnPaper();
}

void Sheet::SetFileFromElsewhere()
{
    _entitiesShownOn = QColor();
    _inkShownOn = QColor();
}

void Sheet::ShowContentOnPaper()
{
    // What is not in memory yet keeps the colours of the paper that it was shown on, until it comes.
    if (!_isLoaded && _file)
        return;
    const QColor paper = _paper.Color();
    const auto isOther = [&paper](const QColor& shownOn) {
        return !shownOn.isValid() || shownOn.rgba() != paper.rgba();
    };
    if (isOther(_entitiesShownOn))
        ShowEntitiesOn(std::exchange(_entitiesShownOn, paper), paper);
    if (GetStrokeLayer().IsInMemory() && isOther(_inkShownOn))
        ShowInkOn(std::exchange(_inkShownOn, paper), paper);
}

void Sheet::AddTitle(QGraphicsItem* title)
{
    title->setParentItem(this);
    title->setZValue(TitleDepth);
}

void Sheet::SetMode(Modes mode)
{
    _mode.SetMode(mode);
    ApplyCurrentMode();
}

void Sheet::OverrideCurrentMode(Modes mode)
{
    _mode.OverrideCurrentMode(mode);
    ApplyCurrentMode();
}

void Sheet::RestoreOverriddenMode()
{
    _mode.RestoreOverriddenMode();
    ApplyCurrentMode();
}

void Sheet::ApplyCurrentMode()
{
    GetStrokeLayer().SetInking(_mode.Is(Modes::Inking));
    if (!_mode.Is(Modes::Typing))
        GetTextLayer().Unfocus();

    const bool hadSelection = IsSelectedSheet();
    SetCanSelect((_mode.Is(Modes::Selecting) || _mode.IsSpacingMode()) && !IsCached());
    _selection->Update();
    if (hadSelection && !CanSelect())
        emit SelectionChanged();
}

void Sheet::SetCurrentPen(const PenAttributes& pen)
{
    GetStrokeLayer().SetCurrentPen(pen);
}

void Sheet::TouchEnableInit()
{
    GetStrokeLayer().ConfigureCanvas();
}

void Sheet::FinishEditing()
{
    if (InkCanvas* canvas = GetStrokeLayer().Drawing().GetCanvas())
        canvas->FinishStroke();
    GetTextLayer().CloseEditing();
    if (!IsSelectedSheet())
        return;
    UnselectAll();
    emit SelectionChanged();
}

bool Sheet::IsSelectedSheet() const
{
    return !GetSelectedStrokes().empty() || CountSelected() > 0;
}

void Sheet::OnSelected()
{
    _selection->CancelDrag();
    _selection->ResetAllTransformation();
    _selection->Update();
}

void Sheet::SelectEntity(const Entity& entity)
{
    emit SelectionClear();
    AddToSelectionLayer(entity);
    emit SelectionChanged();
}

void Sheet::AddTextAndSelect(const QString& text, bool rich)
{
    if (!text.isEmpty())
        AddAndSelect(TextLayer::MakeText(text, rich));
}

Task<> Sheet::InsertFileAsync(StorageFile file)
{
    const QPointer self(this);
    const PictureSourcePtr source = co_await PictureSource::FromFileAsync(file);
    if (!self)
        co_return;
    const auto picture = std::make_shared<Picture>(source);
    picture->Geometry().SetBoundingRectangle(ImageFileHelper::FitFileToPage(file));
    AddAndSelect(picture);
}

void Sheet::AddPictureAndSelect(PictureSourcePtr source)
{
    const auto picture = std::make_shared<Picture>(std::move(source));
    picture->Geometry().SetBoundingRectangle({QPointF(), picture->Source()->PixelSize()});
    AddAndSelect(picture);
}

void Sheet::AddAndSelect(const EntityPtr& entity)
{
    entity->SetBoundingRectangleOnScreen(this);
    // Only now, or a long text would be squeezed into a narrow column to fit the screen.
    if (auto* text = dynamic_cast<Text*>(entity.get()))
        text->SetActualHeight();
    AddEntity(entity);
    History::ExecuteAdd(*this, {entity});
    SelectEntity(*entity);
}

bool Sheet::IsEmpty() const
{
    const bool hasUnreadContent = _isLoaded ? !_damage.isEmpty() : bool(_file);
    return !hasUnreadContent && !HasContent();
}

bool Sheet::IsCached() const
{
    return !GetStrokeLayer().Drawing().GetCanvas();
}

Task<> Sheet::LoadAsync()
{
    return _contentTurns.TakeAsync([this] { return ReadFileAsync(); });
}

Task<InkSnapshot> Sheet::ReadInkAsync()
{
    const QPointer self(this);
    co_await _contentTurns.TakeAsync([this] { return ReadContentAsync(); });
    co_return self ? SnapshotOf(GetStrokeLayer().GetStrokes()) : InkSnapshot();
}

Task<> Sheet::SaveSheetAsync(std::shared_ptr<Note> note)
{
    return _saveTurns.TakeAsync([this, note] { return SheetSaver::SaveAsync(this, note); });
}

Task<> Sheet::ReadFileAsync()
{
    const QPointer self(this);
    bool hasRead = false;
    while (!_isLoaded && _file) {
        const QString path = _file.Path();
        const LoadedPage page = co_await ReadPageAsync(_file, _pageSize);
        if (!self)
            co_return;
        // If the note's pages were renumbered meanwhile, that may have been another page's file.
        if (_file.Path() == path) {
            _fileIdentity = page.identity;
            TakeLoaded(page);
            hasRead = true;
        }
    }
    _isLoaded = true;
    ShowContentOnPaper();
    if (hasRead && _openedDamaged)
        co_await KeepDamagedFileAsync();
}

Task<Sheet::Reread> Sheet::TakeOutsideVersionAsync()
{
    Reread result = Reread::None;
    co_await _contentTurns.TakeAsync([this, &result] { return RereadOutsideVersionAsync(&result); });
    co_return result;
}

bool Sheet::CanReread() const
{
    return _isLoaded && _file && _status.IsUpToDate();
}

bool Sheet::IsBeingEdited() const
{
    return _input->IsBusy() || GetTextLayer().GetFocused();
}

Task<> Sheet::RereadOutsideVersionAsync(Reread* result)
{
    // The user may be writing or typing on the page without a change yet: it takes the version when they have done.
    const auto waitsForUser = [this, result] {
        if (IsBeingEdited())
            *result = Reread::Later;
        return IsBeingEdited();
    };
    // A page that has not read its file yet reads the new version when it comes near the screen.
    if (!CanReread() || waitsForUser())
        co_return;
    const QPointer self(this);
    const QString path = _file.Path();
    const FileIdentity known = _fileIdentity;
    const bool changed = co_await RunOnWorker([path, known] { return known.IsReplacedAt(path); });
    // A page whose file has gone is written again from what is open.
    if (!self || !changed)
        co_return;
    const LoadedPage page = co_await ReadPageAsync(_file, _pageSize);
    // What the user did meanwhile stays, and goes over the other version when it is saved, which keeps that beside it.
    if (!self || !CanReread() || _file.Path() != path || _fileIdentity != known || waitsForUser())
        co_return;
    const bool isShown = !IsCached();
    FinishEditing();
    DropContent();
    _fileIdentity = page.identity;
    TakeLoaded(page);
    ShowContentOnPaper();
    // Undo would take the page back into a version that is no longer its file's.
    History::Forget(*this);
    _cacheEnabled = true;
    _tookOutsideVersion = true;
    *result = Reread::Taken;
    if (isShown)
        co_await ReadContentAsync();
    if (!self)
        co_return;
    emit OutsideVersionTaken();
    if (_openedDamaged)
        co_await KeepDamagedFileAsync();
}

void Sheet::DropContent()
{
    const auto dropping = _status.IgnoreChanges();
    for (EntityManager* manager : Managers()) {
        const EntityList items = manager->Items();
        for (const EntityPtr& entity : items)
            manager->Remove(*entity);
    }
    GetStrokeLayer().Clear();
    // As a page that opens: what the file holds shows as it was written, on the note's paper.
    _entitiesShownOn = SettingsCurrent::Paper().backgroundColor;
    _inkShownOn = _entitiesShownOn;
}

QString Sheet::OriginalKeptAs() const
{
    if (_originalKeptAs.isEmpty() || !_file || QFile::exists(_originalKeptAs))
        return _originalKeptAs;
    const QString followed = _file.Path() + _keptAsSuffix;
    return QFile::exists(followed) ? followed : _originalKeptAs;
}

QString Sheet::OutsideKeptAs() const
{
    return _outsideKeptAsSuffix.isEmpty() || !_file ? QString() : _file.Path() + _outsideKeptAsSuffix;
}

Task<> Sheet::KeepDamagedFileAsync()
{
    // Now, so that the user learns at once where it is. If that fails, the next save tries again before it writes.
    const QPointer self(this);
    try {
        co_await SheetSaver::KeepDamagedFileAsync(self, _file.Path());
    } catch (const std::exception& failure) {
        Logging::Message(MessageOf(failure));
        if (self)
            emit DamageFound();
    }
}

void Sheet::TakeLoaded(const LoadedPage& page)
{
    {
        const auto reading = _status.IgnoreChanges();
        if (page.flatPicture)
            GetPictureLayer().AddBackground(page.flatPicture);
        if (page.pagePicture)
            GetPictureLayer().AddLoaded({PagePictureOf(page, _pageSize)});
        GetPictureLayer().AddLoaded(page.pictures);
        AddEntities(page.shapes);
        AddEntities(page.texts);
        TakeInk(page);
    }
    _damage = page.failure;
    _openedDamaged = !page.IsComplete();
    _inkShownAsPicture = page.InkShownAsPicture();
    _openedWhole = page.readWhole;
    _lostOnlyPicture = page.lostOnlyPicture;
    _isLoaded = true;
    // Its file is not as the page shows it, and the page list and the gallery draw the file.
    if (page.converted || page.lostOnlyPicture)
        _status.Invalidate();
}

void Sheet::TakeInk(const LoadedPage& page)
{
    GetStrokeLayer().AddCacheData(page.inkFile, page.numStrokes);
    if (!page.unfiledInk.empty())
        GetStrokeLayer().Drawing().AddToLayer(StrokesOf(page.unfiledInk));
}

Task<> Sheet::ReadContentAsync()
{
    const QPointer self(this);
    co_await ReadFileAsync();
    QString lost;
    try {
        if (self)
            co_await GetStrokeLayer().ReadCacheAsync();
    } catch (const std::exception& failure) {
        lost = MessageOf(failure);
        Logging::Message(lost);
    }
    if (self && !lost.isEmpty())
        co_await ReadInkFromFileAsync(lost);
    if (self)
        ShowContentOnPaper();
}

Task<> Sheet::ReadInkFromFileAsync(QString lost)
{
    // The page's file holds the ink as it was last saved, which is all of it when nothing has changed since.
    const QPointer self(this);
    const bool isAllOfIt = _file && _status.EntityIsUpToDate();
    const LoadedPage page = co_await PngLoader::LoadAsync(_file);
    if (!self)
        co_return;
    {
        const auto reading = _status.IgnoreChanges();
        TakeInk(page);
    }
    try {
        co_await GetStrokeLayer().ReadCacheAsync();
    } catch (const std::exception& failure) {
        Logging::Message(MessageOf(failure));
        if (self)
            _damage = lost;
        co_return;
    }
    // What came since, the file does not hold: the user is told before the page is saved over it.
    if (self && (!isAllOfIt || !page.IsComplete()))
        _damage = lost;
}

} // namespace pavilune
