#pragma once
#include <QWidget>
class frmIntro : public QWidget {
    Q_OBJECT
public:
    explicit frmIntro(QWidget* parent = nullptr);
};
