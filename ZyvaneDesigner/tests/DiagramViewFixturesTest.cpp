// Stored diagrams of every kind opened in a diagram view: each shows every
// record it holds and draws them into the page; a record the view cannot
// show is set aside, named, and left on the diagram for the next save.

#include <memory>

#include <QApplication>
#include <gtest/gtest.h>

#include "DiagramViewFixture.h"
#include "ElementTypeCode.h"
#include "StoredDiagramFixtures.h"

namespace {

using fixtures::RecordCount;

// Pixels of the page image that something was drawn on.
int DrawnPixels(const CZyDiagramView& view)
{
    // White is the empty page, so any other pixel counts as drawn, whatever its colour.
    const QImage& image = view.PageImage().Image();
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++drawn;
    return drawn;
}

} // namespace

TEST(DiagramViewFixturesTest, EveryKindOfStoredDiagramOpensAndRenders)
{
    // Pairs a stored model with the type its first diagram must have.
    const struct
    {
        const char* stem;
        int type;
    } fixtures[] = {
        {"usecase-diagram", UseCaseDiagramCode},
        {"class-diagram", ClassDiagramCode},
        {"object-diagram", ObjectDiagramCode},
        {"statechart-diagram", StatechartDiagramCode},
        {"activity-diagram", ActivityDiagramCode},
        {"sequence-diagram", SequenceDiagramCode},
        {"collaboration-diagram", CollaboratoryDiagramCode},
        {"component-diagram", ComponentDiagramCode},
        {"deployment-diagram", DeploymentDiagramCode},
    };
    for (const auto& f : fixtures) {
        SCOPED_TRACE(f.stem);
        std::unique_ptr<ZyvaneModel> model = fixtures::LoadModel(f.stem);
        ASSERT_TRUE(model);
        ZyDiagram* diagram = fixtures::FirstDiagram(*model);
        ASSERT_TRUE(diagram);
        // Checked before the view opens it, so a wrong stored file fails here and is not taken for
        // a fault of the view.
        ASSERT_EQ(diagram->GetType(), f.type);

        // Declared after the model and so destroyed before it; the view must not outlive the
        // diagram it shows.
        viewtest::ViewHarness h;
        h.window.show();
        h.view->SetDiagram(diagram);
        // Lets the pending show and paint events run before the page is examined.
        QApplication::processEvents();
        EXPECT_EQ(h.view->GetDiagramType(), f.type);
        // One graph per record, and an empty skipped list: together they rule out a record dropped
        // in silence.
        EXPECT_EQ(h.view->Graphs().size(), RecordCount(*diagram));
        EXPECT_TRUE(h.view->SkippedRecords().empty());
        ASSERT_FALSE(h.view->PageImage().IsNull());
        EXPECT_GT(DrawnPixels(*h.view), 0);
    }
}

TEST(DiagramViewFixturesTest, RecordsTheViewCannotShowAreSetAsideAndKept)
{
    // The diagrams each hold one record that cannot be shown, along with others that can; the
    // reason is compared word for word.
    const struct
    {
        const char* diagram;
        int type;
        const char* reason;
    } cases[] = {
        {"EndNotShown", ClassDiagramCode, "connector end not shown"},
        {"TwoMarkers", SequenceDiagramCode, "second destruction marker of the object"},
        {"ReceiverMissing", SequenceDiagramCode, "message receiver not shown"},
        {"TwoLinks", CollaboratoryDiagramCode, "second link between the same objects"},
    };
    // One model serves all the cases, and each case opens another diagram of it.
    std::unique_ptr<ZyvaneModel> model = fixtures::LoadModel("unshowable-records");
    ASSERT_TRUE(model);
    ZyPackage* shop = model->SearchPackage("Shop");
    ASSERT_TRUE(shop);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diagram);
        ZyDiagram* diagram = shop->SearchDiagram(c.diagram, c.type);
        ASSERT_TRUE(diagram);
        // Counted before the view sees the diagram, as the measure for both the graphs shown and
        // the records left after saving.
        const std::size_t records = RecordCount(*diagram);

        viewtest::ViewHarness h;
        h.window.show();
        h.view->SetDiagram(diagram);
        // The test stops here on a wrong count, because front() below needs an entry.
        ASSERT_EQ(h.view->SkippedRecords().size(), 1u);
        EXPECT_EQ(h.view->SkippedRecords().front().reason, c.reason);
        // With five records, for example, four graphs are expected: the one bad record must not
        // take others with it.
        EXPECT_EQ(h.view->Graphs().size(), records - 1);
        EXPECT_GT(DrawnPixels(*h.view), 0);
        // Closing the view writes the graphs back and leaves the record.
        h.view->SaveGraphsToModel();
        // The full count again, not one less: saving writes back the graphs shown and must not
        // drop the record that has none.
        EXPECT_EQ(RecordCount(*diagram), records);
    }
}
