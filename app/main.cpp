// Lumivar: starts the shell, shows the periodic table and runs the event loop.
#include "app/shell.h"
#include "platform/a11y/roles.h"
#include "platform/look/fonts.h"
#include "platform/look/style.h"
#include "platform/system/display.h"
#include "ui/main/form1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt ends a run it cannot connect to a display with an abort; say why in one line and exit instead.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "lumivar: program potřebuje grafický displej (%s). Bez displeje jej lze spustit "
                     "příkazem: xvfb-run lumivar\n",
                     qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
        std::_Exit(1);
    }
    qt_message_output(type, context, message);
}

} // namespace

int main(int, char**)
{
    // The command line is ignored: Qt sees only the program's name, none of its own options.
    static char programName[] = "lumivar";
    static char* arguments[] = {programName, nullptr};
    int argumentCount = 1;

    qInstallMessageHandler(messageHandler);
    if (const char* reason = platform::missingDisplayReason()) {
        std::fprintf(stderr,
                     "lumivar: program potřebuje grafický displej (%s). "
                     "Bez displeje jej lze spustit příkazem: xvfb-run lumivar\n",
                     reason);
        return 1;
    }

    QApplication::setDesktopSettingsAware(false);
    platform::useDesignFontsOnly();
    QApplication app(argumentCount, arguments);
    platform::addCarriedFonts();
    // Lets Wayland compositors and task bars match the windows to the desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMIVAR_APP_ID));
    platform::applyClassicLook();
    platform::describeRolesToScreenReaders();

    Shell shell;
    shell.form1().show();
    return app.exec();
}
