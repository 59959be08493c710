// The report panel right of the folded width: the material list with its
// buttons, or the summary table built from it.
#pragma once

#include "sections/sectionpage.h"

#include <QTreeWidgetItem>
#include <QWidget>

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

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

// What the panel knows of its lines without reading them: whether they are as
// its own last step left them (its own kind, ordered by spec text, counted
// here), how many are ticked, and the spec keys that more than one line holds.
struct LineIndex {
    bool valid = true; // an empty list is all this
    int ticked = 0;
    std::set<std::string> repeated;
};

// One line of the material list: its four texts and its check box. It keeps
// its texts, its tick and the sort key of its spec text itself, so that
// sorting and ticking a long list read nothing back from the view.
class MaterialLine : public QTreeWidgetItem {
  public:
    static constexpr int Type = QTreeWidgetItem::UserType + 1;
    explicit MaterialLine(const QStringList& texts);

    const std::string& sortKey() const { return key; }
    bool ticked() const { return tick; }

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;
    // Orders by the place a sort has given the line.
    bool operator<(const QTreeWidgetItem& other) const override;

  private:
    friend class ReportPanel;
    std::array<QString, 4> texts;
    std::string key; // GBK bytes of the spec text
    bool tick = false;
    int place = 0;
    LineIndex* index = nullptr; // the panel's, once the line is counted there
};

class ReportPanel : public QWidget {
    Q_OBJECT
  public:
    using RuleSource = std::function<std::optional<MaterialRule>()>;
    using MaterialSource = std::function<int()>;

    ReportPanel(RuleSource currentRule, MaterialSource currentMaterial, QWidget* parent = nullptr);
    ~ReportPanel() override;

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

    using Action = void (ReportPanel::*)();
    void connectAction(QAbstractButton* button, Action handler);
    void insertSorted(const std::optional<QStringList>& added);
    void sortWholeList(MaterialLine* added);
    void reindex();
    std::pair<int, int> run(const std::string& key) const;
    MaterialLine* line(int index);
    MaterialLine* lineAt(int row) const;
    void showChanged(int first, int last, bool texts);
    void setListMode(bool listMode);
    void setAllChecks(bool checked);
    void fillSummaryTable();

    RuleSource currentRule;
    MaterialSource currentMaterial;
    LineIndex lines;
    bool arranging = false; // changes to the list are the panel's own
    bool acting = false;    // an action runs, perhaps waiting in its message or dialog
    std::deque<std::pair<QAbstractButton*, Action>> pendingClicks; // waiting their turn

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
