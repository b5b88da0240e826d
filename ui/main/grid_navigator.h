// Keyboard movement over the element buttons: arrows, Home and End along the table's grid, and letters
// typed to reach an element by its symbol or its Czech name. The focus moves; nothing is selected.
#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QWidget;
struct ElementRecord;

class GridNavigator : public QObject {
public:
    explicit GridNavigator(QObject* parent);

    // Takes the keys pressed on button, which shows record, and lets the focus move to it.
    void watch(const ElementRecord& record, QWidget* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Element {
        const ElementRecord* record;
        QWidget* button;
    };

    const Element* elementOf(const QObject* button) const;
    const Element* step(const Element& from, int key) const;
    const Element* typeAhead(const QString& letters, quint64 timestamp);

    std::vector<Element> m_elements;
    std::vector<QString> m_searchedSymbols; // folded for comparison, made on the first letter typed
    std::vector<QString> m_searchedNames;
    QString m_typed;
    quint64 m_lastTyped = 0;
};
