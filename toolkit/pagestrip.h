// A tab control whose captions wrap into rows, so every page caption is
// visible at once in a narrow window, without scroll arrows.
#pragma once

#include <QWidget>

class QButtonGroup;
class QGridLayout;
class QStackedWidget;
class QToolButton;

namespace qv::toolkit {

class PageStrip : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
  public:
    explicit PageStrip(int columns, QWidget* parent = nullptr);

    int addTab(QWidget* page, const QString& caption, const QString& toolTip);
    int count() const;
    int currentIndex() const;
    QWidget* widget(int index) const;
    QWidget* currentWidget() const;
    QString tabText(int index) const;
    QString tabToolTip(int index) const; // plain text; shown in red
    QToolButton* tabButton(int index) const;

  public slots:
    void setCurrentIndex(int index);

  signals:
    void currentChanged(int index);

  private:
    int columns;
    QGridLayout* tabs;
    QButtonGroup* group;
    QStackedWidget* stack;
    QList<QString> toolTips;
};

} // namespace qv::toolkit
