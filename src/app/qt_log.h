#pragma once

namespace lift {

/// Makes what Qt and QML report part of the program's log.
void RouteQtMessagesToLog();

}  // namespace lift
