#include "platform/data/globals.h"

namespace talverin {

Globals glo;
ServiceGlobals qev;
thread_local Request GLOBALREQUEST = Request::None;
thread_local Response GLOBALRESPONSE = Response::None;

}  // namespace talverin
