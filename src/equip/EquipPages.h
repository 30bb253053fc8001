// The equipment pages as a whole. Others include the header of the one that they open.
#pragma once

// Passed by reference only, so the declaration is enough and includers don't need the full type.
class PageCatalogue;

// Calls each of the functions below once, with the same catalogue.
void addEquipPages(PageCatalogue& pages);

// From here on, one function for each page or group of popups. Declaring one is not enough: it
// takes effect through the call in addEquipPages.
void addBagPopups(PageCatalogue& pages);
void addEquipBaptizePage(PageCatalogue& pages);
void addEquipBuildPage(PageCatalogue& pages);
void addEquipCompoundPage(PageCatalogue& pages);
void addEquipEmbedPage(PageCatalogue& pages);
void addEquipEnhancePage(PageCatalogue& pages);
void addEquipEvolutionPage(PageCatalogue& pages);
void addEquipExtendPage(PageCatalogue& pages);
void addEquipInfoPage(PageCatalogue& pages);
void addEquipSelectPage(PageCatalogue& pages);
void addEquipSuitDecompose(PageCatalogue& pages);
void addEquipSwallowPage(PageCatalogue& pages);
void addEquipmentPage(PageCatalogue& pages);
void addFullAttributePage(PageCatalogue& pages);
void addGodlyEquipBuildPage(PageCatalogue& pages);
void addMeltPage(PageCatalogue& pages);
