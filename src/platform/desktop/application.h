// Qt's application object, set up as Pavilune needs it. The program, its tools and its tests all use this one.
#pragma once

#include <QApplication>

namespace pavilune {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
};

} // namespace pavilune
