// A class with the stereotype "enum", as the class sheet's Enum page makes
// it (enumerators with a name and perhaps a value, no type), generates the
// language's enumeration, or the constants a programmer of the language
// writes; a class that holds one compiles and starts with the value it was
// given. Each language's own tool compiles or loads the files, and a driver
// prints the values.
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForgeModelSupport.h"
#include "ForgeTestSupport.h"
#include "ToolRunSupport.h"

using namespace fgctest;

namespace {

using Command = std::vector<std::string>;

// How one template's output is checked. In the commands {code}, {scratch}
// and {driver} stand for the folders and the driver's path, {files} for
// every generated file and {cpp} for the generated C++ sources.
struct EnumCase
{
    const char* testName;
    const char* file;
    // What the holder's attribute starts with, as the language names the
    // enumerator.
    const char* initialValue;
    const char* driverName;
    const char* driver;
    std::vector<Command> commands;
    // Texts the enumeration's file holds, relative to the code folder.
    std::pair<std::string, std::string> holds;
    // The class and note of each note of the run (ZyFgcore::GetKindNoteList).
    std::set<std::string> notes = {"Signal 信号 operations"};
};

void PrintTo(const EnumCase& c, std::ostream* os)
{
    *os << c.file;
}

// The values the drivers print: the five enumerators, then the holder's.
constexpr const char* kEnumPrinted = "0 4 5 16 17 4";

const Command kEnumCppBuild = {"g++", "-std=c++17", "-Wall", "-Wextra", "-Werror", "-I", "{code}",
                           "-o", "{scratch}/driver", "{driver}", "{cpp}"};

const char* const kEnumCppDriver = R"(#include <iostream>
#include "Traffic/signals/Lamp.h"
#include "Traffic/signals/Wire.h"

int main()
{
    using namespace Traffic_signals;
    Lamp lamp;
    std::cout << Red << ' ' << Dark_Green << ' ' << 黄 << ' ' << Blue << ' ' << Last << ' ' << lamp.state << '\n';
    return lamp.state == Signal_信号::Dark_Green && Red_ == 0 && Earth == 1 ? 0 : 1;
}
)";

const std::vector<EnumCase>& EnumCases()
{
    static const std::vector<EnumCase> cases = {
        {"Cpp", "c++.fgc", "Signal_信号::Dark_Green", "driver.cpp", kEnumCppDriver,
         {kEnumCppBuild, {"{scratch}/driver"}},
         {"Traffic/signals/Signal_信号.h",
          "namespace Traffic_signals {\n\nenum Signal_信号\n{\n\tRed,\n\tDark_Green = 4,\n\t黄,\n\tBlue = 1 << 4,\n"
          "\tLast,\n\tvalue,\n};\n\n} // namespace Traffic_signals\n"},
         {"Signal 信号 operations", "Wire renamed enumerator"}},
        // The state machines' own sources are another matter: the class's.
        {"StateMachineCpp", "StateMachineForC++.fgc", "Signal_信号::Dark_Green", "driver.cpp", kEnumCppDriver,
         {{"g++", "-std=c++17", "-Wall", "-Wextra", "-Werror", "-I", "{code}", "-o", "{scratch}/driver", "{driver}",
           "{code}/Traffic/signals/Lamp.cpp"},
          {"{scratch}/driver"}},
         {"Traffic/signals/Signal_信号.h", "enum Signal_信号\n{\n\tRed,\n"},
         {"Signal 信号 operations", "Wire renamed enumerator"}},
        {"Java", "java.fgc", "Signal_信号.Dark_Green", "Driver.java", R"(package Traffic.signals;

public class Driver {
    public static void main(String[] args) {
        System.out.println(Signal_信号.Red.getValue() + " " + Signal_信号.Dark_Green.getValue() + " "
            + Signal_信号.黄.getValue() + " " + Signal_信号.Blue.getValue() + " " + Signal_信号.Last.getValue() + " "
            + new Lamp().state.getValue());
    }
}
)",
         {{"javac", "-Xlint:all", "-Werror", "-encoding", "UTF-8", "-d", "{scratch}/classes", "{driver}", "{files}"},
          {"java", "-cp", "{scratch}/classes", "Traffic.signals.Driver"}},
         {"Traffic/signals/Signal_信号.java",
          "public enum Signal_信号 {\n\tRed(0),\n\tDark_Green(4),\n\t黄(5),\n\tBlue(1 << 4),\n\tLast((1 << 4) + 1),\n"
          "\tvalue_((1 << 4) + 2),\n\t;\n"},
         {"Signal 信号 operations", "Signal 信号 renamed value"}},
        {"CSharp", "csharp.fgc", "Signal_信号.Dark_Green", "Driver.cs", R"(namespace Traffic.signals
{
    public static class Driver
    {
        public static void Main()
        {
            System.Console.WriteLine((int)Signal_信号.Red + " " + (int)Signal_信号.Dark_Green + " " + (int)Signal_信号.黄
                + " " + (int)Signal_信号.Blue + " " + (int)Signal_信号.Last + " " + (int)new Lamp().state);
        }
    }
}
)",
         {{"mcs", "-warnaserror", "-out:{scratch}/driver.exe", "{driver}", "{files}"}, {"mono", "{scratch}/driver.exe"}},
         {"Traffic/signals/Signal_信号.cs",
          "namespace Traffic.signals\n{\n\tpublic enum Signal_信号\n\t{\n\t\tRed,\n\t\tDark_Green = 4,\n"}},
        {"Python", "Python.fgc", "Signal_信号.Dark_Green", "driver.py", R"(import sys
sys.path.insert(0, sys.argv[1])
from Traffic.signals.Lamp import Lamp
from Traffic.signals.Signal_信号 import Signal_信号 as S
print(int(S.Red), int(S.Dark_Green), int(S.黄), int(S.Blue), int(S.Last), int(Lamp().state))
)",
         {{"python3", "-W", "error", "{driver}", "{code}"}},
         {"Traffic/signals/Signal_信号.py",
          "import enum\n\n\nclass Signal_信号(enum.IntEnum):\n\tRed = 0\n\tDark_Green = 4\n\t黄 = 5\n\tBlue = 1 << 4\n"
          "\tLast = (1 << 4) + 1\n"}},
        {"Php", "PHP5.fgc", "Traffic_signals_Signal_信号::Dark_Green", "driver.php", R"(<?php
require_once 'Traffic/signals/Lamp.php';
$lamp = new Traffic_signals_Lamp();
echo implode(' ', [Traffic_signals_Signal_信号::Red, Traffic_signals_Signal_信号::Dark_Green,
    Traffic_signals_Signal_信号::黄, Traffic_signals_Signal_信号::Blue, Traffic_signals_Signal_信号::Last,
    $lamp->state]), "\n";
)",
         {{"php", "-d", "error_reporting=-1", "-d", "include_path={code}", "{driver}"}},
         {"Traffic/signals/Signal_信号.php", "final class Traffic_signals_Signal_信号\n{\n\tconst Red = 0;\n"}},
        // Ruby 3.1 finds a file named with other letters than ASCII on a
        // path given as text of its own encoding, not with "-I".
        {"Ruby", "Ruby.fgc", "Signal_信号::Dark_Green", "driver.rb", R"($VERBOSE = true
$LOAD_PATH.unshift(ARGV[0].dup.force_encoding(Encoding::UTF_8))
require 'Traffic/signals/Lamp'
S = Traffic::Signals::Signal_信号
puts [S::Red, S::Dark_Green, S::C黄, S::Blue, S::Last, Traffic::Signals::Lamp.new.instance_variable_get(:@state)].join(' ')
)",
         {{"ruby", "-w", "{driver}", "{code}"}},
         {"Traffic/signals/Signal_信号.rb", "module Signal_信号\n\tRed = 0\n\tDark_Green = 4\n\tC黄 = 5\n"},
         {"Signal 信号 operations", "Signal 信号 renamed constant"}},
        {"Perl", "Perl.fgc", "Traffic::signals::Signal__4fe1_53f7::Dark_Green()", "driver.pl", R"(use strict;
use warnings FATAL => 'all';
require 'Traffic/signals/Lamp.pm';
my $signal = 'Traffic::signals::Signal__4fe1_53f7';
print join(' ', (map { $signal->can($_)->() } qw(Red Dark_Green _9ec4 Blue Last)),
    Traffic::signals::Lamp->new->{state}), "\n";
)",
         {{"perl", "-I", "{code}", "{driver}"}},
         {"Traffic/signals/Signal__4fe1_53f7.pm",
          "package Traffic::signals::Signal__4fe1_53f7;\n\nuse strict;\nuse warnings;\n\nuse constant {\n\tRed => 0,\n"}},
    };
    return cases;
}

using ShippedEnumerations = ShippedTemplateTest<EnumCase>;

// Model "Traffic", package "signals" (a namespace): the enumeration
// "Signal 信号" with Red, "Dark Green" = 4, 黄, Blue = 1 << 4, Last and
// value (Java's enumerations keep their values in a field of that name: it
// is renamed there, and said), the enumeration Wire with Red (C++ puts
// both Reds into the namespace: Wire's is renamed, and said) and Earth, and
// the class Lamp whose public attribute "state" of Signal's type starts at
// Dark Green. "Signal 信号" also has an operation.
TEST_P(ShippedEnumerations, AnEnumClassIsTheLanguagesEnumerationAndItsHolderUsesIt)
{
    const EnumCase& c = GetParam();
    ZyvaneModel model("Traffic");
    ZyPackage* signals = NamespacePackage(model, "signals");
    ZyClass* signal = signals->CreateClass("Signal 信号");
    signal->SetAttr(VisibilityPublic);
    signal->SetStereoType("enum");
    for (const auto& [name, value] :
         std::vector<std::pair<const char*, const char*>>{{"Red", ""}, {"Dark Green", "4"}, {"黄", ""},
                                                          {"Blue", "1 << 4"}, {"Last", ""}, {"value", ""}})
    {
        // As the Enum page makes an enumerator: no type.
        auto* enumerator = new ZyAttribute(1);
        enumerator->SetName(name);
        enumerator->SetInitialValue(value);
        signal->AddAttribute(enumerator);
    }
    // Kept from before the class was an enumeration: not written, and said.
    signal->AddMethod(NewMethod("int", "next"));
    ZyClass* wire = signals->CreateClass("Wire");
    wire->SetAttr(VisibilityPublic);
    wire->SetStereoType("enum");
    for (const char* name : {"Red", "Earth"})
    {
        auto* enumerator = new ZyAttribute(1);
        enumerator->SetName(name);
        wire->AddAttribute(enumerator);
    }
    ZyClass* lamp = signals->CreateClass("Lamp");
    lamp->SetAttr(VisibilityPublic);
    ZyAttribute* state = NewAttribute("Signal 信号", "state", c.initialValue);
    state->SetAttr(VisibilityPublic);
    lamp->AddAttribute(state);

    ZyFgcore core;
    const std::unique_ptr<ZyFgcTree> tree = RunShipped(c.file, model, core);
    ASSERT_TRUE(tree);
    std::set<std::string> notes;
    for (const ZyFgcore::KindNote& note : core.GetKindNoteList())
        notes.insert(note.m_strClassifier + " " + note.m_strNote);
    EXPECT_EQ(notes, c.notes);
    EXPECT_EQ(core.GetKindNoteList().size(), c.notes.size());

    const std::string driver = scratch.File(c.driverName);
    CommandPlaces places{out.Path(), scratch.Path(), driver, {}, {}};
    std::map<std::string, std::string> written;
    CollectWritten(core, places, written);
    const auto found = written.find(c.holds.first);
    ASSERT_NE(found, written.end()) << ::testing::PrintToString(places.files);
    EXPECT_NE(found->second.find(c.holds.second), std::string::npos) << found->second;
    // An enumeration is one file: no source file beside a C++ header.
    EXPECT_EQ(written.count("Traffic/signals/Signal_信号.cpp"), 0u);

    std::ofstream(driver) << c.driver;
    ToolRun last;
    ASSERT_TRUE(RunCommands(c.commands, places, written, &last));
    EXPECT_EQ(last.output, std::string(kEnumPrinted) + "\n") << ::testing::PrintToString(written);
}

INSTANTIATE_TEST_SUITE_P(Templates, ShippedEnumerations, ::testing::ValuesIn(EnumCases()),
                         [](const ::testing::TestParamInfo<EnumCase>& info) { return info.param.testName; });

} // namespace
