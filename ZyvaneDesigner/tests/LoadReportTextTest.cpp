// The texts that tell the user what a read left out: every entry in order,
// a long report cut to a readable box with the rest counted, and the reason
// of each workspace member that stayed out.

#include <gtest/gtest.h>

#include "LoadReportText.h"
#include "ZyLoadReport.h"

namespace {

TEST(LoadReportTextTest, ListsTheEntriesAndCountsWhatDoesNotFit)
{
    ZyLoadReport report;
    for (std::size_t i = 0; i < LoadReportText::kShownEntries + 5; ++i)
        report.Add(ZyLoadReport::Kind::RemovedGraphic, "entry " + std::to_string(i));
    const QString text = LoadReportText::OfLoadReport(report, "/w/m.zvo");
    EXPECT_TRUE(text.startsWith(QStringLiteral("\"/w/m.zvo\" was opened")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n- entry 0\n- entry 1\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n- entry 19\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("entry 20")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n... and 5 more.")));
}

TEST(LoadReportTextTest, NamesEachUnreadMemberWithItsReason)
{
    using Member = ZyWorkspace::UnreadMember;
    const std::vector<Member> unread = {
        Member{false, "Shop", L"/w/shop.zvo", Member::Reason::Unreadable, "No such file or directory"},
        Member{true, "Shapes", L"/w/shapes.zvk", Member::Reason::NameTaken, ""},
        Member{false, "Old", L"/w/old.zvo", Member::Reason::Unreadable, ""},
    };
    EXPECT_EQ(LoadReportText::OfUnreadMembers(unread, "/w/ws.zvx"),
              QStringLiteral("The workspace \"/w/ws.zvx\" was opened without these members:\n"
                             "- model \"Shop\" (/w/shop.zvo): No such file or directory\n"
                             "- library \"Shapes\" (/w/shapes.zvk): a member of that name is already open\n"
                             "- model \"Old\" (/w/old.zvo): the file could not be read"));
}

} // namespace
