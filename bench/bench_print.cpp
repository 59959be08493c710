// The summary table's print preview: the pages of a long table recorded and
// ready to show, as the preview dialog asks for them.
#include "app/mainwindow.h"
#include "report/reportpanel.h"
#include "report/summaryprint.h"

#include <QApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Spec texts of the kinds the pages add, a few hundred distinct ones in all.
QString SampleSpec(std::mt19937& random) {
    const auto pick = [&](std::initializer_list<int> values) {
        return QString::number(values.begin()[random() % values.size()]);
    };
    switch (random() % 10) {
    case 0:
        return QStringLiteral("HW %1*%1(98版)").arg(pick({100, 125, 150, 175, 200, 250, 300}));
    case 1:
        return QStringLiteral("H%1*%2(%3)*%4*%5(%6)")
            .arg(pick({300, 400, 500}), pick({200, 250}), pick({150, 180}), pick({8, 10}), pick({12, 14}),
                 pick({10, 12}));
    case 2:
        return QStringLiteral("t=%1(菱形花纹钢板)").arg(pick({3, 4, 5, 6, 8, 10}));
    case 3:
        return QStringLiteral("【%1(轻型)").arg(pick({10, 12, 14, 16, 18, 20}));
    case 4:
        return QStringLiteral("BOX %1*%1*%2*%2").arg(pick({200, 300, 400}), pick({10, 12, 16}));
    case 5:
        return QStringLiteral("□%1*%2*%3").arg(pick({80, 100, 120}), pick({50, 60}), pick({3, 4, 5}));
    case 6:
        return QStringLiteral("钢轨 %1kg").arg(pick({18, 24, 38, 43, 50}));
    case 7:
        return QStringLiteral("球 D=%1").arg(pick({80, 100, 120, 150}));
    case 8:
        return QStringLiteral("PIP%1*%2").arg(pick({60, 76, 89, 108, 133}), pick({3, 4, 5}));
    default:
        return QStringLiteral("十 %1*%2*%3*%4")
            .arg(pick({200, 300}), pick({100, 150}), pick({8, 10}), pick({10, 12}));
    }
}

// A main window showing the summary table of n lines.
qv::MainWindow* WindowWithTable(int n) {
    const char* remarks[] = {"", "", "铸钢", "不锈钢(1Cr18Ni9)", "铝合金(LY12)"};
    std::mt19937 random(11);
    auto* window = new qv::MainWindow;
    auto* list = window->findChild<QTreeWidget*>(QStringLiteral("报表框"));
    for (int i = 0; i < n; ++i) {
        const QStringList texts = {SampleSpec(random),
                                   QString::number((50 + random() % 1150) / 100.0) +
                                       (i % 5 ? QStringLiteral("m") : QStringLiteral("㎡")),
                                   QString::number(random() % 1000000 / 100.0),
                                   QString::fromUtf8(remarks[random() % std::size(remarks)])};
        list->addTopLevelItem(new qv::MaterialLine(texts));
    }
    window->show(); // the report buttons act only when shown
    window->findChild<QPushButton*>(QStringLiteral("全部汇总"))->click();
    return window;
}

void BM_PreviewPages(benchmark::State& state) {
    qv::MainWindow* window = WindowWithTable(static_cast<int>(state.range(0)));
    const auto* grid = window->findChild<QTableWidget*>(QStringLiteral("汇总表"));
    QPrinter printer(QPrinter::HighResolution);
    qv::PrepareSummaryPrinter(printer);
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested,
                     [grid](QPrinter* target) { qv::RenderSummaryTable(*grid, *target); });
    for (auto _ : state)
        preview.updatePreview();
    state.counters["pages"] = preview.pageCount();
    delete window;
}
BENCHMARK(BM_PreviewPages)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
