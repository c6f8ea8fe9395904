#include "platform/desktop/display_request.h"

#include "platform/desktop/product.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QUuid>

namespace pavilune {

// The request ends with the connection that made it, so it gets one of its own and never has to wait for an answer.
DisplayRequest::DisplayRequest(const QString& reason) : _connection(QUuid::createUuid().toString())
{
    QDBusMessage inhibit = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                          "org.freedesktop.ScreenSaver", "Inhibit");
    inhibit << Product::Name() << reason;
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, _connection).send(inhibit);
}

DisplayRequest::~DisplayRequest()
{
    QDBusConnection::disconnectFromBus(_connection);
}

} // namespace pavilune
