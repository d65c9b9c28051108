/*
 * Defines the process-wide state; the window request and response start as None.
 */
#include "platform/data/globals.h"

namespace talverin {

Globals glo;
ServiceGlobals qev;
Request GLOBALREQUEST = Request::None;
Response GLOBALRESPONSE = Response::None;

}  // namespace talverin
