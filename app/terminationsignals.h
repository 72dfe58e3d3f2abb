// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM, SIGINT and SIGHUP (a session that ends, a shutdown, Ctrl+C in a terminal)
// end the event loop as the exit button does, so that the objects of the program
// are destroyed in order: the game in progress is recorded as left with its end time
// and the results database is closed. Without it the signal's default action would
// end the process at once, and the game would wait as unfinished until the next start.
// The classroom lock does not hold these back: they come from the system, not a child.

namespace app {

// Installs the handlers; the event loop ends with status 0 at the first of them. Call
// once, after the application object exists.
void endEventLoopOnTerminationSignals();

} // namespace app
