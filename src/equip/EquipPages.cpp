/*
 * Hands one catalogue to the registration function of each equipment page in turn; a new page
 * needs its call here as well as its declaration in the header.
 */
#include "equip/EquipPages.h"

void addEquipPages(PageCatalogue& pages) {
  addBagPopups(pages);
  addEquipBaptizePage(pages);
  addEquipBuildPage(pages);
  addEquipCompoundPage(pages);
  addEquipEmbedPage(pages);
  addEquipEnhancePage(pages);
  addEquipEvolutionPage(pages);
  addEquipExtendPage(pages);
  addEquipInfoPage(pages);
  addEquipSelectPage(pages);
  addEquipSuitDecompose(pages);
  addEquipSwallowPage(pages);
  addEquipmentPage(pages);
  addFullAttributePage(pages);
  addGodlyEquipBuildPage(pages);
  addMeltPage(pages);
}
