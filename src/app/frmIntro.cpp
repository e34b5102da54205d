#include "frmIntro.h"
frmIntro::frmIntro(QWidget* parent) : QWidget(parent) {}
