#pragma once

// Qt draws some windows itself (file and print dialogs, the standard buttons
// of message boxes); its Russian catalogue makes them speak the program's
// language whatever the system's.
namespace platform {

// Installs Qt's Russian catalogue into the application, from Qt's own
// translations folder, else from the "translations" folder beside the
// executable; a second call changes nothing. False, with a warning in the
// log, when neither holds it: Qt's windows then stay English.
bool installQtTranslations();

} // namespace platform
