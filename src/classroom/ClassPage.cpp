/*
 * Lets the user enter a service and a class name, and shows in one coloured line how the sender
 * for them is doing. The save button and Enter in either field lead to save, which passes the
 * trimmed texts to m_choose and hands the sender it returns to follow. The constructor goes
 * through follow as well, so the first sender and a later one are treated alike. From then on the
 * sender's statusChanged signal drives showStatus, which writes the label.
 */
#include "classroom/ClassPage.h"

#include "classroom/ClassSender.h"
#include "ui/Looks.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString Explanation = QStringLiteral(
    "In de klas delen de kinderen de computers. Met een dienst en een klas stuurt deze computer elk antwoord "
    "ook naar de server van de school, zodat elk kind op elke computer verder oefent waar het was. De dienst "
    "staat in het bestand met diensten van PostgreSQL (~/.pg_service.conf), het wachtwoord in ~/.pgpass: "
    "Tovirk bewaart zelf geen wachtwoord. Laat de dienst leeg en Tovirk gebruikt het netwerk nooit.");
const QString Off = QStringLiteral("Klasmodus staat uit: de antwoorden blijven op deze computer.");
const QString Waiting = QStringLiteral("Verbinden met de server van de klas…");
} // namespace

ClassPage::ClassPage(ClassSettings current,
                     std::function<std::shared_ptr<ClassSender>(const ClassSettings&)> choose,
                     std::shared_ptr<ClassSender> sender, QWidget* parent)
    : QWidget(parent), m_choose(std::move(choose))
{
    setObjectName(QStringLiteral("ClassPage"));
    setWindowTitle(QStringLiteral("Klas"));
    setFont(looks::arial(10));
    auto* page = new QVBoxLayout(this);
    auto* text = new QLabel(Explanation, this);
    text->setWordWrap(true);
    page->addWidget(text);

    auto* form = new QFormLayout;
    m_ui.serviceEdit = new QLineEdit(current.service, this);
    m_ui.serviceEdit->setObjectName(QStringLiteral("serviceEdit"));
    m_ui.serviceEdit->setAccessibleName(QStringLiteral("dienst"));
    m_ui.serviceEdit->setPlaceholderText(QStringLiteral("bijvoorbeeld tovirk"));
    m_ui.classEdit = new QLineEdit(current.klas, this);
    m_ui.classEdit->setObjectName(QStringLiteral("classEdit"));
    m_ui.classEdit->setAccessibleName(QStringLiteral("klas"));
    m_ui.classEdit->setPlaceholderText(QStringLiteral("bijvoorbeeld groep 3"));
    form->addRow(QStringLiteral("&Dienst:"), m_ui.serviceEdit);
    form->addRow(QStringLiteral("&Klas:"), m_ui.classEdit);
    page->addLayout(form);

    m_ui.saveButton = new QPushButton(QStringLiteral("&Bewaren"), this);
    m_ui.saveButton->setObjectName(QStringLiteral("saveButton"));
    auto* row = new QHBoxLayout;
    row->addWidget(m_ui.saveButton);
    row->addStretch(1);
    page->addLayout(row);

    m_ui.statusLabel = new QLabel(this);
    m_ui.statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_ui.statusLabel->setWordWrap(true);
    m_ui.statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    page->addWidget(m_ui.statusLabel);
    page->addStretch(1);

    connect(m_ui.saveButton, &QPushButton::clicked, this, &ClassPage::save);
    connect(m_ui.serviceEdit, &QLineEdit::returnPressed, this, &ClassPage::save);
    connect(m_ui.classEdit, &QLineEdit::returnPressed, this, &ClassPage::save);
    // Comes last because follow writes to statusLabel and, without a sender, reads serviceEdit:
    // both must exist by then.
    follow(std::move(sender));
}

void ClassPage::save()
{
    if (!m_choose) return;
    follow(m_choose({m_ui.serviceEdit->text().trimmed(), m_ui.classEdit->text().trimmed()}));
}

void ClassPage::follow(std::shared_ptr<ClassSender> sender)
{
    // Done while m_sender still keeps the old sender alive, and also needed when m_choose returns
    // the same one: a second connection would deliver each line twice. The assignment below may
    // drop the last reference, and then the sender's destructor stops its thread before going on.
    if (m_sender) disconnect(m_sender.get(), nullptr, this, nullptr);
    m_sender = std::move(sender);
    if (!m_sender) {
        // No sender and an empty service means class mode is off; with a service filled in, the
        // class's name is taken to be what is missing.
        showStatus(m_ui.serviceEdit->text().trimmed().isEmpty() ? Off
                                                                : QStringLiteral("Geef de klas een naam."),
                   false);
        return;
    }
    // The sender speaks from its own thread; the label is changed on this one.
    connect(m_sender.get(), &ClassSender::statusChanged, this, &ClassPage::showStatus, Qt::QueuedConnection);
    // Read after connecting, so a line reported in between is not lost: it is in status() already
    // or comes through the queue. status() is empty until the first report.
    const QString now = m_sender->status();
    showStatus(now.isEmpty() ? Waiting : now, m_sender->healthy());
}

void ClassPage::showStatus(const QString& line, bool healthy)
{
    m_ui.statusLabel->setText(line);
    QPalette p = m_ui.statusLabel->palette();
    // Off arrives with healthy false, yet gets the green of a good state, since class mode being
    // off is no fault.
    p.setColor(QPalette::WindowText,
               healthy || line == Off ? QColor(0x00, 0x60, 0x00) : QColor(0xC0, 0x00, 0x00));
    m_ui.statusLabel->setPalette(p);
}
