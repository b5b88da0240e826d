// The main window: the periodic table, the information panel, the legend and the description box.
#pragma once

#include "platform/form/builder.h"
#include "platform/system/runtime.h"

#include <QMainWindow>

#include <array>
#include <string_view>
#include <vector>

namespace platform {
class FaceButton;
class TextLabel;
} // namespace platform
struct ElementRecord;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    // CommandN_Click for every element button N: shows the button's element in the nine labels.
    platform::Status CommandN_Click(std::string_view buttonName);

    // Lays the window out again at the program's current zoom.
    void applyZoom();

    // What a screen reader says when an element is selected: what the panel shows, in its order.
    QString spokenSelection() const;

private:
    void buildElementButtons();
    void tellScreenReaders(const ElementRecord& shown);

    QWidget* m_client = nullptr;
    platform::FormLayout m_layout;
    std::vector<platform::FaceButton*> m_buttons;    // by proton number, from 1
    std::array<platform::TextLabel*, 9> m_targets{}; // in the order selection writes them
    const ElementRecord* m_shown = nullptr;          // whose button says that it is shown
};
