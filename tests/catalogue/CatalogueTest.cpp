// What holds for every page and all content. A page is covered by joining the catalogue.
#include "host/frame/MainFrame.h"
#include "host/net/SampleServer.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "support/ClientTest.h"

namespace {

class CatalogueTest : public ClientTest {
 protected:
  void visitEveryPage() {
    for (const std::string& page : driver().pageNames()) {
      driver().open(page);
      wait(0.05);
      driver().close(page);
      host().mainFrame().showFightPage();
      wait();
      EXPECT_THAT(errors(), IsEmpty()) << page;
      EXPECT_FALSE(host().scene().isTouchBlocked()) << page;
    }
  }
};

TEST_F(CatalogueTest, EveryPageOpensAndClosesWithSampleData) { visitEveryPage(); }

TEST_F(CatalogueTest, EveryPageOpensAndClosesWithEmptyStores) {
  options.noSample = true;
  visitEveryPage();
}

TEST_F(CatalogueTest, EverySampleAnswerFitsItsSchema) { EXPECT_TRUE(host().sampleServer()->checkAll()); }

TEST_F(CatalogueTest, EveryLayoutBuildsWithAllItsTexts) {
  for (const std::string& name : host().scene().layoutNames()) EXPECT_NO_THROW(host().scene().createLayout(name));
}

}  // namespace
