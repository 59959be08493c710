// The material list's sort, an add to a long list, and the summary printout.
#include "app/mainwindow.h"
#include "report/reportpanel.h"
#include "report/sort.h"
#include "report/summaryprint.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <random>

namespace {

class Lines : public qv::SortableTable {
  public:
    explicit Lines(std::vector<std::vector<std::string>> rows) : rows(std::move(rows)) {}
    bool isReportView() const override { return true; }
    int rowCount() const override { return static_cast<int>(rows.size()); }
    int columnCount() const override { return 4; }
    std::string text(int r, int c) const override {
        return rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
    void setText(int r, int c, const std::string& t) override {
        rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = t;
    }
    std::vector<std::vector<std::string>> rows;
};

std::vector<std::vector<std::string>> SampleLines(int n) {
    const std::vector<std::string> specs = {
        "HW 100*100(98版)", "H200*100*6*10", "BOX 200*200*10*10", "t=10",
        "□100*50*4",        "钢轨 43kg",     "球 D=100",          "PIP89*4"};
    std::mt19937 random(11);
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({specs[random() % specs.size()] + std::to_string(random() % 1000),
                        std::to_string(i) + "m", std::to_string(random() % 10000), ""});
    return rows;
}

void BM_SortLines(benchmark::State& state) {
    const auto sample = SampleLines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Lines lines(sample);
        benchmark::DoNotOptimize(qv::SortListByColumn(lines, 0, true, true, 10));
    }
}
BENCHMARK(BM_SortLines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A main window whose material list already holds n lines.
qv::MainWindow* WindowWithLines(int n) {
    auto* window = new qv::MainWindow;
    auto* list = window->findChild<QTreeWidget*>(QStringLiteral("报表框"));
    for (const auto& row : SampleLines(n)) {
        auto* item = new QTreeWidgetItem(list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        for (int c = 0; c < 4; ++c)
            item->setText(c, QString::fromStdString(row[static_cast<std::size_t>(c)]));
    }
    return window;
}

void BM_AddToLongList(benchmark::State& state) {
    qv::MainWindow* window = WindowWithLines(10000);
    auto* series = window->findChild<QComboBox*>(QStringLiteral("主框H98"));
    series->setCurrentIndex(0);
    QMetaObject::invokeMethod(series, "activated", Q_ARG(int, 0));
    window->findChild<QLineEdit*>(QStringLiteral("长度热H"))->setText(QStringLiteral("6"));
    auto* add = window->findChild<QPushButton*>(QStringLiteral("添加汇总"));
    for (auto _ : state)
        add->click();
    delete window;
}
BENCHMARK(BM_AddToLongList)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SummaryAndPdf(benchmark::State& state) {
    qv::MainWindow* window = WindowWithLines(1000);
    auto* build = window->findChild<QPushButton*>(QStringLiteral("全部汇总"));
    auto* close = window->findChild<QPushButton*>(QStringLiteral("关闭表格"));
    auto* grid = window->findChild<QTableWidget*>(QStringLiteral("汇总表"));
    QTemporaryDir dir;
    for (auto _ : state) {
        build->click();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("summary.pdf")));
        qv::RenderSummaryTable(*grid, printer);
        close->click();
    }
    delete window;
}
BENCHMARK(BM_SummaryAndPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
