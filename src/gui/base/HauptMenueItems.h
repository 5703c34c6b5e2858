#pragma once

class MenuItem;

// The items of the program's menu bar by name, for the code that enables, reads or relabels
// one of them. Each returns nullptr when the bar has no such item (the privacy item after
// start-up).
namespace HauptMenueItems {

MenuItem *AblageDatenbank();
MenuItem *AblageReorg();
MenuItem *ExportierenExcel();
MenuItem *WebFetch(int index); // 1 to 9
MenuItem *AblageBeenden();
MenuItem *EditCut();
MenuItem *EditPaste();
MenuItem *BearbeitenVoreinstellungen();
MenuItem *HelpMenuDatenschutz();
MenuItem *AppleAbout();

} // namespace HauptMenueItems
