#pragma once
// A picture control: shows a picture (stretched when asked) and reports clicks.
#include <QLabel>

class ImageControl : public QLabel
{
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr, bool stretch = true);
    // Loads a picture file; on failure the control is left empty and false is returned.
    bool loadPicture(const QString& path);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};
