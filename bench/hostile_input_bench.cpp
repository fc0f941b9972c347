// Inputs far larger than any board's, for the costs that grow with their size:
//  - a rich text of 40,000 formatting runs in one paragraph, loaded into a shown rich-text box
//    and painted (target: well under a second);
//  - a description of many sibling panels read into a window, its events dealt with as the event
//    loop would, and freed again, at 500 and 4,000 panels (target: growing with the panels, not
//    with their square).
#include "bench_report.h"
#include "in_process.h"
#include "platform/forms/form.h"
#include "platform/objects/reader.h"
#include "platform/forms/register_classes.h"
#include "platform/controls/rich_edit.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWidget>

#include <memory>
#include <string>

namespace {

// One paragraph whose runs alternate between bold and plain, a character each.
std::string RunsRtf(int runs) {
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < runs / 2; ++i) rtf += "\\b a\\b0 b";
    return rtf + "}";
}

void RichTextRuns(benchmark::State& state) {
    const std::string rtf = RunsRtf(static_cast<int>(state.range(0)));
    double total = 0;
    for (auto _ : state) {
        TComponent owner(nullptr);
        auto* form = new TForm(&owner);
        form->SetBounds(0, 0, 400, 300);
        auto* box = new TRichEdit(form);
        box->SetParent(form);
        box->SetAlign(alClient);
        form->Widget();
        const auto start = Clock::now();
        box->LoadRichText(rtf);
        form->Widget()->grab(); // laid out and painted
        const double s = Seconds(start);
        state.SetIterationTime(s);
        total += s;
    }
    state.counters["seconds"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(RichTextRuns)->Arg(4000)->Arg(40000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A window of that many sibling panels, as a description.
std::string PanelsDescription(int panels) {
    std::string text = "object Root: TForm\n  Width = 800\n  Height = 600\n";
    for (int i = 0; i < panels; ++i)
        text += "  object P" + std::to_string(i) + ": TPanel\n    Left = " + std::to_string(i % 97 * 8) +
                "\n    Top = " + std::to_string(i / 97 % 70 * 8) + "\n    Width = 8\n    Height = 8\n  end\n";
    return text + "end\n";
}

void ReadAndFreePanels(benchmark::State& state) {
    const std::string text = PanelsDescription(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            TForm form(nullptr);
            form.Widget(); // each panel gets its window as it is read
            ReadComponent(text, form, "BENCH");
            // What the program's event loop does before the window is closed: the toolkit's own
            // requests for the new windows are dealt with.
            QCoreApplication::sendPostedEvents();
        }
        state.SetIterationTime(Seconds(start));
    }
}
BENCHMARK(ReadAndFreePanels)->Arg(500)->Arg(4000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    TOffscreenApplication app(argv);
    RegisterPlatformClasses();
    return RunBenchmarksWithRatios(
        argc, argv, {{"ReadAndFreePanels/4000", "ReadAndFreePanels/500", 12.0}},
        {{"RichTextRuns/40000", "seconds", 0.5,
          "a rich text of 40,000 runs loaded into a shown box and painted (s)"}});
}
