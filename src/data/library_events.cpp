/*
 * Creates the one LibraryEvents object on first use and hands out its address.
 */
#include "data/library_events.h"

namespace pavilune {

LibraryEvents* LibraryEvents::Instance()
{
    static LibraryEvents events;
    return &events;
}

} // namespace pavilune
