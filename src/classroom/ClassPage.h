#pragma once
// The parents' view's "Klas" tab: class mode of this computer (the libpq service and the class's
// name, kept in tovirk.ini) and one line on how the connection stands. A thin screen: the settings
// and the sender do the work.
#include "classroom/ClassSettings.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class ClassSender;
class QLabel;
class QLineEdit;
class QPushButton;

class ClassPage : public QWidget
{
    Q_OBJECT
public:
    // current: as kept now; choose keeps a new choice and returns the sender that now runs (null
    // with class mode off).
    ClassPage(ClassSettings current, std::function<std::shared_ptr<ClassSender>(const ClassSettings&)> choose,
              std::shared_ptr<ClassSender> sender, QWidget* parent = nullptr);

    struct Controls {
        QLineEdit* serviceEdit = nullptr;
        QLineEdit* classEdit = nullptr;
        QPushButton* saveButton = nullptr;
        QLabel* statusLabel = nullptr;
    };
    const Controls& ui() const { return m_ui; }

private:
    void save();
    void follow(std::shared_ptr<ClassSender> sender);
    void showStatus(const QString& line, bool healthy);

    std::function<std::shared_ptr<ClassSender>(const ClassSettings&)> m_choose;
    std::shared_ptr<ClassSender> m_sender;
    Controls m_ui;
};
