// Qt's own texts (the buttons of message boxes, the entries of the context
// menus of text boxes) in Chinese, like the rest of the program.
#pragma once

// Installs Qt's Simplified Chinese translation (qtbase_zh_CN, from Qt's
// translations folder) into the running application, once; later calls do
// nothing. Gives false when the file cannot be loaded: Qt's texts then stay
// English and nothing else changes.
bool InstallQtTranslations();
