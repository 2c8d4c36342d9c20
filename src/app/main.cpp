// Program entry.
#include "app/Startup.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "platform/Platform.h"
#include "platform/System.h"

// Installs the platform services before anything uses them; if that fails it returns 1, otherwise
// RunProgram ends the process.
int main() {
    if (!platform::InstallRealServices()) {
        platform::Alert(GAMENAME, u"The game could not start its display and input services.");
        return 1;
    }
    PrepareProgram();
    RunProgram();
}
