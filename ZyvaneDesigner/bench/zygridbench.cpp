// zygridbench [MEMBERS [RUNS]]: opens the properties sheet of a class with
// MEMBERS attributes and MEMBERS operations (default 2,000 each) and times
// the opening until the grid tabs are filled and the sheet is painted, then
// OK with no edit. Prints the median and the range over RUNS runs (default
// 5), wall clock. Run it with QT_QPA_PLATFORM=offscreen.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include "CPropertiesSettingPropertySheet.h"
#include "PropertyPageTestSupport.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Report(const char* what, std::vector<double> times, double target)
{
    std::sort(times.begin(), times.end());
    std::printf("%-28s median %8.1f ms  range %8.1f - %8.1f ms  (target under %.0f ms)\n", what,
                times[times.size() / 2], times.front(), times.back(), target);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int members = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    ZyvaneModel model("Bench");
    ZyClass* big = model.CreatePackage("P")->CreateClass("Big");
    for (int i = 0; i < members; ++i) {
        auto* attribute = new ZyAttribute("m_value" + std::to_string(i));
        attribute->SetType("int");
        big->AddAttribute(attribute);
        big->AddMethod(new ZyMethod("Operation" + std::to_string(i), "void"));
    }

    PageTestContext test;

    std::vector<double> opening;
    std::vector<double> ok;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        QPointer<CPropertiesSettingPropertySheet> sheet = new CPropertiesSettingPropertySheet(
            test.host.switchboard, test.context, big, PropertiesRequest(PropertySheetKind::Element), nullptr);
        sheet->show();
        QApplication::processEvents();
        opening.push_back(MillisecondsSince(start));

        const Clock::time_point pressed = Clock::now();
        sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        ok.push_back(MillisecondsSince(pressed));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete sheet.data();
        if (big->GetAttributeCount() != members || big->GetMethodCount() != members) {
            std::fprintf(stderr, "the class lost members\n");
            return 1;
        }
    }
    std::printf("class with %d attributes and %d operations, %d runs\n", members, members, runs);
    Report("open with grid tabs filled", opening, 300);
    Report("OK with no edit", ok, 100);
    return 0;
}
