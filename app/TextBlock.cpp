// The program's built-in texts: the menu bar with long titles, the same with
// short titles for 320-pixel-wide screens, and the information text.
//
// Format, read item by item: commas separate items and blanks belong to them;
// an item that starts with a double quote runs to the next double quote that
// is followed by a comma or the line end; a comma at the line end gives an
// empty item, and so does a line that is empty. Each menu is its title, its
// items, "*" and an empty item; "ende" closes a set of menus. The information
// text is one quoted line per item up to "*" (a leading comma gives the empty
// line before it). Items with trailing blanks are quoted so that they survive
// any editor.
#include "app/MenuCommands.h"

const std::string_view kTextBlock =
    // Long titles.
    "DESK │,  _Quit,-------------,  _Start,\"  _Info \",  _Autor,*,\n"
    "DATEN │,  _Zeigen,  _Kopplungsart,-------------------------,  _Federhärte D,  _Masse m,"
    "  _Dämpfung k,  _Erreger-Frequenz ferr,  Erreger-_Amplitude (Hub),  K_raft-Amplitude,"
    "  _Strom-Amplitude,  Anfangs_ort,  Anfangs_geschwindigkeit,*,\n"
    "GRAFIK │,  _P-F-v-t,  _x-F-v-t,  P-_F-v-t/x-v-t,  P_hasendiagramm,  _Resonanzkurve,*,\n"
    "SERVICE │,  _Zeitbereich: linke Maust.,  _Achse 2: linke Maust.,  _Normal,  _Screenclear,"
    "  _Hardcopy,  Zei_tschritt,*,\n"
    "FREQUENZ │,  Erhöhung Err.freq.: linke Maustaste,"
    "  Erniedrigung Err.freq. : rechte Maustaste,*,\n"
    "ende\n"
    // Short titles.
    "DSK│,  _Quit,-------------,  _Start,\"  _Info \",  _Autor,*,\n"
    "DAT│,  _Zeigen,  _Kopplungsart,--------------------------,  _Federhärte D,  _Masse m,"
    "  _Dämpfung k,  _Erreger-Frequenz ferr,  Erreger-_Amplitude (Hub),  K_raft-Amplitude,"
    "  _Strom-Amplitude,  Anfangs_ort,  Anfangs_geschwindigkeit,*,\n"
    "GRF│,  _P-F-v-t,  _x-F-v-t,  P-_F-v-t/x-v-t,  P_hasendiagramm,  _Resonanzkurve,*,\n"
    "SRV│,  _Zeitbereich: linke Maust.,  _Achse 2: linke Maust.,  _Normal,  _Screenclear,"
    "  _Hardcopy,  Zei_tschritt,*,\n"
    "FRQ│,  Err.freq. ↑: linke Maustaste,  Err.freq. ↓: rechte Maustaste,*,\n"
    "ende\n"
    // Information text.
    ",\" Das Programm veranschaulicht die Vor-\"\n"
    "\" gänge bei einer erzwungenen Schwin-\"\n"
    "\" gung.\"\n"
    ",\" Als Erregungsmechanismus ist 'Kraft-'\"\n"
    "\" 'Aufhängungs-', 'Beschleunigungs-'\"\n"
    "\" oder 'Strom-Kopplung' zwischen Erre-\"\n"
    "\" ger und Schwinger wählbar.\"\n"
    "\" Ziel ist es, den Verlauf der Reso-\"\n"
    "\" nanzkurve durch Energie-Austauschvor-\"\n"
    "\" gänge zu verstehen.\"\n"
    ",\" Dazu kann die pro Zeiteinheit ausge-\"\n"
    "\" tauschte Energie (= Leistung P = F.v)\"\n"
    "\" dargestellt werden. Sie ist positiv,\"\n"
    "\" wenn der Schwinger Energie aufnimmt,\"\n"
    "\" negativ, wenn der Schwinger Energie\"\n"
    "\" an den Erreger zurückgibt.\"\n"
    "*\n";
