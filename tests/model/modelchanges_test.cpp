// The Qt side of the change door: a window's signal follows every model change until the
// window is gone.
#include <QObject>
#include <gtest/gtest.h>

#include <memory>

#include "model/modelsize.h"
#include "model/projectfiles.h"
#include "model/ui/modelchanges.h"

using namespace dorvek;

TEST(ModelChanges, SignalsEveryChangeUntilDestroyed) {
    Project p;
    p.change([](Model& m) { SetDefaultData(m); });
    int seen = 0;
    auto changes = std::make_unique<ModelChanges>(p);
    QObject::connect(changes.get(), &ModelChanges::changed, [&] { ++seen; });

    NewProject(p);
    ApplyModelCounts(p, {4, 1, 1, 1, 1, 0});
    EXPECT_EQ(seen, 2);

    changes.reset();
    p.change([](Model&) {});
    EXPECT_EQ(seen, 2);
}

TEST(ModelChanges, AWindowClosingOnTheSignalTakesItselfOffTheList) {
    Project p;
    int others = 0;
    auto* window = new QObject;
    auto* changes = new ModelChanges(p, window);
    QObject::connect(changes, &ModelChanges::changed, [window] { delete window; });
    p.Listeners.add([&] { ++others; });

    p.change([](Model&) {});  // the window goes, the other listener is still told
    p.change([](Model&) {});
    EXPECT_EQ(others, 2);
}
