// Drops the offscreen platform's notes that it cannot raise windows or pass size hints, which long
// runs would otherwise print thousands of times.
#pragma once

#include <QtGlobal>

inline void quietOffscreenNotes()
{
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
            return;
        previous(type, context, message);
    });
}
