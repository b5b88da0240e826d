// What element selection shows: the nine labels in the order they are written, and what they should hold.
#pragma once

#include "catalogue/element_record.h"
#include "platform/design/text.h"
#include "platform/widgets/text_label.h"

#include <QStringList>

inline const QStringList kShownLabels{"Label17", "Label1", "Label2", "Label3", "Label4",
                                      "Label5",  "Label6", "Label7", "Label8"};

// The object name of a record's button.
inline QString buttonName(const ElementRecord& r)
{
    return QString::fromLatin1(r.buttonName.data(), qsizetype(r.buttonName.size()));
}

// The nine texts of a record, in the labels' order, as the design maps fields to labels.
inline QStringList shownTexts(const ElementRecord& r)
{
    using platform::toQString;
    return {toQString(r.description),  toQString(r.czechName),          toQString(r.latinName),
            toQString(r.symbol),       QString::number(r.protonNumber), toQString(r.oxidationNumbers),
            toQString(r.meltingPoint), toQString(r.boilingPoint),       toQString(r.discoveryYear)};
}

// What the nine labels of the main window's client area hold now.
inline QStringList shownOn(const QWidget* client)
{
    QStringList texts;
    for (const QString& name : kShownLabels)
        texts << client->findChild<platform::TextLabel*>(name, Qt::FindDirectChildrenOnly)->text();
    return texts;
}
