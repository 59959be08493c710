// Building blocks of the pages' fixed layouts. Every control gets its name as
// objectName and accessible name, so tests and screen readers find it.
#pragma once

#include "toolkit/widgets.h"

#include <QRect>
#include <QString>

#include <string_view>

class QLabel;
class QLineEdit;
class QWidget;

namespace qv {

namespace layout {

using toolkit::Named;

QLabel* Caption(QWidget* parent, const char* text, int x, int y, int w, int h = 20);
QLineEdit* Output(QWidget* parent, const char* name, int x, int y, int w, int h = 20);
QLineEdit* Input(QWidget* parent, const char* name, int x, int y, int w);
QLineEdit* DecimalInput(QWidget* parent, const char* name, int x, int y, int w);
toolkit::LengthEdit* LengthInput(QWidget* parent, const char* name, int x, int y, int w, int h = 20);
// An invisible box that holds a value as text.
QLineEdit* Hidden(QWidget* parent, const char* name);
toolkit::Picture* Drawing(QWidget* parent, const char* name, const char* resource, const QRect& geometry);
// A unit such as "(mm )" with its small raised power over the blank.
void UnitWithPower(QWidget* parent, const char* unit, const char* base, const char* power, int x, int y);

QString Text(std::string_view text);
QString Number(double value, int decimals); // rounded to that many decimals

} // namespace layout
} // namespace qv
