// The report panel right of the folded width: the material list with its
// buttons, or the summary table built from it.
#pragma once

#include "sections/sectionpage.h"

#include <QTreeWidgetItem>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace qv {

// The caption the window shows beside the panel's mode.
QString ListModeCaption();
QString TableModeCaption();
QString ClosedTableCaption();

// One line of the material list: its four texts and its check box. It keeps
// the sort key of its spec text and its tick beside them, so sorting and
// ticking a long list read no texts back from the view.
class MaterialLine : public QTreeWidgetItem {
  public:
    static constexpr int Type = QTreeWidgetItem::UserType + 1;
    explicit MaterialLine(const QStringList& texts);

    const std::string& sortKey() const { return key; }
    bool ticked() const { return tick; }

    void setData(int column, int role, const QVariant& value) override;
    // Orders by the place a sort has given the line.
    bool operator<(const QTreeWidgetItem& other) const override;

  private:
    friend class ReportPanel;
    std::string key; // GBK bytes of the spec text
    bool tick = false;
    int place = 0;
};

class ReportPanel : public QWidget {
    Q_OBJECT
  public:
    using RuleSource = std::function<std::optional<MaterialRule>()>;
    using MaterialSource = std::function<int()>;

    ReportPanel(RuleSource currentRule, MaterialSource currentMaterial, QWidget* parent = nullptr);

    QTreeWidget* materialList() const { return list; }
    QTableWidget* summaryTable() const { return table; }

  private:
    void onAddToMaterialListClicked();
    void onMaterialListCheckChanged();
    void onSelectAllClicked();
    void onDeleteCheckedClicked();
    void onBuildSummaryClicked();
    void onTableTitleChanged();
    void onPrintClicked();
    void onPrintPreviewClicked();
    void onCloseSummaryClicked();
    void onMergeSameClicked() {}
    void onToExcelClicked() {}

    void connectAction(QAbstractButton* button, void (ReportPanel::*handler)());
    void insertSorted(const std::optional<QStringList>& added);
    MaterialLine* line(int index);
    void setListMode(bool listMode);
    void setAllChecks(bool checked);
    void fillSummaryTable();

    RuleSource currentRule;
    MaterialSource currentMaterial;

    QTreeWidget* list;
    QPushButton* addButton;
    QPushButton* buildButton;
    QPushButton* deleteButton;
    QCheckBox* selectAll;

    QTableWidget* table;
    QLabel* titleLabel;
    QLineEdit* title;
    QPushButton* mergeButton;
    QPushButton* excelButton;
    QPushButton* printButton;
    QPushButton* previewButton;
    QPushButton* closeButton;
};

} // namespace qv
