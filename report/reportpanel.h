// The report panel right of the folded width: the material list with its
// buttons, or the summary table built from it.
#pragma once

#include "sections/sectionpage.h"

#include <QWidget>

#include <functional>
#include <optional>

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

    void sortList();
    void setListMode(bool listMode);
    void setAllChecks(bool checked);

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
