/*
 * Runs three dialogs: one for a team's stadium, one for the list of cities and their figures, and
 * a small one that renames the selected city. The first two store the fields of the entry on
 * screen before moving to another or closing, and they write only in commissioner mode; otherwise
 * they serve for looking. Edit City and Rename City share the selected city through a setting, not
 * through arguments. City numbers are positions in a sorted list, so the fields have to be stored
 * before anything sorts, adds or erases.
 */
#include "tools/world_editors.h"

#include "base/text_format.h"
#include "database/cities.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "game/world_editing.h"
#include "managers/viewed_team.h"
#include "platform/messages.h"
#include "resources/dialog_numbers.h"
#include "ui/help_pages.h"
#include "ui/list_fillers.h"

#include <array>

namespace {

// Asked afresh at each use and not remembered by the handlers.
bool Commissioner_Mode() {
    return Get_Setting(SETTING_COMMISSIONER) != 0;
}

// The chosen row of a list, or -1.
int Chosen_Row(const Dialog& dialog, int32_t id) {
    return dialog.List_Get_Selection(id);
}

// --- Stadium Editor.

constexpr int32_t SEATING_CONTROLS[3] = {IDC_STADIUM_EDIT_CONVENIENCE, IDC_STADIUM_EDIT_COMFORT,
                                         IDC_STADIUM_EDIT_SIGHT_LINES};
// Runs parallel to SEATING_CONTROLS: entry i here is the stadium value that list i shows, so the
// two must keep the same order.
constexpr int SEATING_STADIUM_VALUES[3] = {SV_CONVENIENCE, SV_COMFORT, SV_SIGHT_LINES};
// The controls only commissioner mode enables.
constexpr int32_t STADIUM_FIELDS[] = {IDC_STADIUM_EDIT_NAME,        IDC_STADIUM_EDIT_STRUCTURE,
                                      IDC_STADIUM_EDIT_SURFACE,     IDC_STADIUM_EDIT_CAPACITY,
                                      IDC_STADIUM_EDIT_CONVENIENCE, IDC_STADIUM_EDIT_COMFORT,
                                      IDC_STADIUM_EDIT_SIGHT_LINES};

constexpr CONTROL_TEMPLATE STADIUM_EDITOR_CONTROLS[] = {
    {CTL_STATIC_TEXT, 1390, 7, 9, 56, 10, "Team:"},
    {CTL_COMBO_BOX, IDC_TEAM_LIST, 64, 7, 194, 150, "", STYLE_OWNER_DRAW},
    {CTL_STATIC_TEXT, 1391, 7, 27, 56, 10, "Stadium Name:"},
    {CTL_EDIT, IDC_STADIUM_EDIT_NAME, 64, 25, 194, 13, ""},
    {CTL_STATIC_TEXT, 1392, 7, 49, 56, 10, "Structure:"},
    {CTL_COMBO_BOX, IDC_STADIUM_EDIT_STRUCTURE, 64, 47, 72, 60, ""},
    {CTL_STATIC_TEXT, 1393, 7, 67, 56, 10, "Surface:"},
    {CTL_COMBO_BOX, IDC_STADIUM_EDIT_SURFACE, 64, 65, 72, 60, ""},
    {CTL_STATIC_TEXT, 1394, 7, 85, 56, 10, "Capacity:"},
    {CTL_EDIT, IDC_STADIUM_EDIT_CAPACITY, 64, 83, 72, 13, "", STYLE_NUMBER},
    {CTL_GROUP_BOX, 1395, 144, 42, 114, 68, "Seating Quality"},
    {CTL_STATIC_TEXT, 1396, 150, 57, 46, 10, "Convenience:"},
    {CTL_COMBO_BOX, IDC_STADIUM_EDIT_CONVENIENCE, 197, 55, 55, 80, ""},
    {CTL_STATIC_TEXT, 1397, 150, 74, 46, 10, "Comfort:"},
    {CTL_COMBO_BOX, IDC_STADIUM_EDIT_COMFORT, 197, 72, 55, 80, ""},
    {CTL_STATIC_TEXT, 1398, 150, 91, 46, 10, "Sight Lines:"},
    {CTL_COMBO_BOX, IDC_STADIUM_EDIT_SIGHT_LINES, 197, 89, 55, 80, ""},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 148, 120, 50, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 208, 120, 50, 14, "&OK", STYLE_DEFAULT},
};

// Keeps the team on screen in m_Team, apart from the viewed team, so that the fields can still be
// stored under the old team while a new one is being chosen.
class Stadium_Editor_Handler : public Dialog_Handler {
  public:
    // The lists are filled before Show_Team, which selects rows in them. The team list is not
    // among STADIUM_FIELDS, so it stays usable outside commissioner mode for looking through the
    // stadiums.
    void Init(Dialog& dialog, intptr_t) override {
        m_Team = Viewed_Team();
        Fill_Team_List(dialog);
        for (int level = 0; level < SEATING_LEVELS; ++level) {
            for (int32_t id : SEATING_CONTROLS) dialog.List_Add(id, Seating_Level_Name(level), level);
        }
        for (int s = 0; s < STADIUM_STRUCTURES; ++s)
            dialog.List_Add(IDC_STADIUM_EDIT_STRUCTURE, Stadium_Structure_Name(s), s);
        for (int s = 0; s < STADIUM_SURFACES; ++s)
            dialog.List_Add(IDC_STADIUM_EDIT_SURFACE, Stadium_Surface_Name(s), s);
        dialog.Set_Text_Limit(IDC_STADIUM_EDIT_NAME, TEAM_STRING_SIZE - 1);
        dialog.Set_Text_Limit(IDC_STADIUM_EDIT_CAPACITY, CAPACITY_DIGITS);
        const bool bEditable = Commissioner_Mode();
        for (int32_t id : STADIUM_FIELDS) dialog.Enable(id, bEditable);
        Show_Team(dialog);
    }

    // The team list is owner-drawn, so its rows would stay blank without this.
    void Draw_Item(Dialog& dialog, const ITEM_DRAW& item) override {
        if (item.idControl == IDC_TEAM_LIST) Draw_Team_List_Item(dialog, item);
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (idControl == IDC_TEAM_LIST) {
            if (nCode != NOTIFY_SELECTION_CHANGED) return false;
            // Store must run before m_Team changes and Show_Team refills the fields; later, the
            // old team's edits would be lost.
            Store(dialog);
            View_Chosen_Team(dialog);
            m_Team = Viewed_Team();
            Show_Team(dialog);
            return true;
        }
        if (nCode != NOTIFY_CLICKED) return false;
        switch (idControl) {
        // Cancel acts exactly like OK: it stores the fields and returns the same result, so
        // leaving with Escape does not discard edits.
        case ID_OK_BUTTON:
        case ID_CANCEL_BUTTON:
            Store(dialog);
            dialog.End(ID_OK_BUTTON);
            return true;
        case ID_HELP_BUTTON:
            Show_Help(IDD_STADIUM_EDITOR);
            return true;
        default:
            return false;
        }
    }

  private:
    void Show_Team(Dialog& dialog) const {
        char name[TEAM_STRING_SIZE];
        Get_Team_String(name, m_Team, TS_STADIUM);
        // A stadium without a name would leave the caption empty, so the dialog's own title stands
        // in for it.
        dialog.Set_Caption(name[0] != 0 ? name : "Stadium Editor");
        dialog.Set_Text(IDC_STADIUM_EDIT_NAME, name);
        dialog.List_Select(IDC_STADIUM_EDIT_STRUCTURE, Get_Stadium_Value(m_Team, SV_STRUCTURE));
        dialog.List_Select(IDC_STADIUM_EDIT_SURFACE, Get_Stadium_Value(m_Team, SV_SURFACE));
        dialog.Set_Int(IDC_STADIUM_EDIT_CAPACITY, Get_Stadium_Value(m_Team, SV_CAPACITY));
        // The lists hold a few named levels, so the stored quality is first turned into a level by
        // Seating_Level. Store passes the chosen level back, not the original figure.
        for (int i = 0; i < 3; ++i)
            dialog.List_Select(SEATING_CONTROLS[i],
                               Seating_Level(Get_Stadium_Value(m_Team, SEATING_STADIUM_VALUES[i])));
    }

    // Looking is not editing: outside commissioner mode nothing is stored.
    void Store(const Dialog& dialog) const {
        // The team is checked as well as the mode, because m_Team is used below to say whose
        // record is written.
        if (!Commissioner_Mode() || !Valid_Team(m_Team)) return;
        const std::string name = dialog.Get_Text(IDC_STADIUM_EDIT_NAME);
        const std::string capacity = dialog.Get_Text(IDC_STADIUM_EDIT_CAPACITY);
        // The capacity is passed on as the text typed, and the seating levels start empty and are
        // filled by the loop that follows.
        STADIUM_ENTRY entry{name,
                            Chosen_Row(dialog, IDC_STADIUM_EDIT_STRUCTURE),
                            Chosen_Row(dialog, IDC_STADIUM_EDIT_SURFACE),
                            capacity,
                            {}};
        for (int i = 0; i < 3; ++i) entry.seating[i] = Chosen_Row(dialog, SEATING_CONTROLS[i]);
        Store_Stadium_Entry(m_Team, entry);
    }

    int m_Team = 0; // the team shown
};

// --- City Editor.

// Population, income and altitude take digits only; nine of them, or a
// position's degrees ("-180.000"), fit every field but the time zone's.
constexpr int32_t CITY_FIELD_CHARACTERS = 9;
constexpr int32_t TIME_ZONE_CHARACTERS = 4;

// The order is that of the city field numbers: the same index picks the label, the edit, the text
// shown and the field stored.
constexpr const char* CITY_FIELD_LABELS[CITY_FIELDS] = {
    "City Population:",   "Region Population:", "New Population / Year:",
    "Per Capita Income:", "Altitude:",          "Longitude:",
    "Latitude:",          "Time Zone:"};

// Places each field's label and edit side by side in the array, at 2i and 2i + 1. Field 3 takes
// entries 6 and 7, at y = 20 + 48 = 68.
constexpr std::array<CONTROL_TEMPLATE, 2 * CITY_FIELDS> City_Field_Controls() {
    std::array<CONTROL_TEMPLATE, 2 * CITY_FIELDS> controls{};
    for (int i = 0; i < CITY_FIELDS; ++i) {
        const auto y = static_cast<int16_t>(20 + 16 * i);
        // Fields up to the altitude take digits only. The ones after it, longitude, latitude and
        // time zone, must accept a minus sign or a point.
        const uint32_t style = i <= CV_ALTITUDE ? STYLE_NUMBER : STYLE_NONE;
        controls[2 * i] = {CTL_STATIC_TEXT,     1430 + i, 117, static_cast<int16_t>(y + 2), 82, 10,
                           CITY_FIELD_LABELS[i]};
        controls[2 * i + 1] = {CTL_EDIT, City_Field_Control(i), 200, y, 60, 13, "", style};
    }
    return controls;
}
constexpr std::array<CONTROL_TEMPLATE, 2 * CITY_FIELDS> CITY_FIELD_CONTROLS = City_Field_Controls();

constexpr CONTROL_TEMPLATE CITY_LIST_CONTROLS[] = {
    {CTL_STATIC_TEXT, 1426, 7, 7, 100, 10, "Cities:"},
    {CTL_LIST_BOX, IDC_CITY_LIST, 7, 19, 102, 140, ""},
    {CTL_PUSH_BUTTON, IDC_CITY_EDIT_NAME, 270, 19, 55, 14, "&Edit Name"},
    {CTL_PUSH_BUTTON, IDC_CITY_ADD, 270, 37, 55, 14, "&Add City"},
    {CTL_PUSH_BUTTON, IDC_CITY_ERASE, 270, 55, 55, 14, "&Erase City"},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 270, 127, 55, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 270, 145, 55, 14, "&Done", STYLE_DEFAULT},
};

// Joins the seven list and button controls with the 2 x 8 field controls, 23 in all. The size is
// written from the same two sources the loops copy, so an added control or field is counted
// without further change.
constexpr std::array<CONTROL_TEMPLATE, std::size(CITY_LIST_CONTROLS) + 2 * CITY_FIELDS> Edit_City_Controls() {
    std::array<CONTROL_TEMPLATE, std::size(CITY_LIST_CONTROLS) + 2 * CITY_FIELDS> controls{};
    std::size_t n = 0;
    for (const CONTROL_TEMPLATE& c : CITY_LIST_CONTROLS) controls[n++] = c;
    for (const CONTROL_TEMPLATE& c : CITY_FIELD_CONTROLS) controls[n++] = c;
    return controls;
}
constexpr auto EDIT_CITY_CONTROLS = Edit_City_Controls();

// m_City is the city whose figures are on screen, while the setting holds the city selected. They
// differ for a moment when the selection changes, and Store relies on m_City still naming the old
// one.
class Edit_City_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        for (int i = 0; i < CITY_FIELDS; ++i)
            dialog.Set_Text_Limit(City_Field_Control(i),
                                  i == CV_TIME_ZONE ? TIME_ZONE_CHARACTERS : CITY_FIELD_CHARACTERS);
        Refill(dialog);
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (idControl == IDC_CITY_LIST) {
            if (nCode != NOTIFY_SELECTION_CHANGED) return false;
            const int row = Chosen_Row(dialog, IDC_CITY_LIST);
            // An empty selection is ignored, so the setting never receives a row that is not a
            // city and the fields keep the city they show.
            if (row == LIST_NONE) return true;
            // Saves the old city's fields under m_City; Show_City then moves m_City to the new
            // row.
            Store(dialog);
            Set_Setting(SETTING_SELECTED_CITY, row);
            Show_City(dialog);
            return true;
        }
        if (nCode != NOTIFY_CLICKED) return false;
        switch (idControl) {
        case IDC_CITY_ADD:
            Store(dialog);
            // A negative result means the database is full. The list has not changed then, so a
            // message is enough and no refill is needed.
            if (Add_City() < 0) {
                Show_Message("Add City Failed", "Cannot exceed %d cities in database", NUM_CITIES);
            } else {
                Refill(dialog);
            }
            return true;
        case IDC_CITY_ERASE:
            Store(dialog);
            // The list is rebuilt only if a city was really erased; otherwise the numbers, and the
            // city shown, are still right.
            if (Erase_Selected_City()) Refill(dialog);
            return true;
        case IDC_CITY_EDIT_NAME:
            Store(dialog);
            // The rename dialog works on the selected city through the setting and returns before
            // the sort. The fields are stored first because sorting can give the city a new
            // number, and Refill then picks up the new order. It runs after Escape too.
            Do_Dialog_Simple(IDD_RENAME_CITY);
            // The city and the teams in it keep together wherever the new
            // name sorts; the selection follows the city.
            Sort_Cities();
            Refill(dialog);
            return true;
        case ID_OK_BUTTON:
        case ID_CANCEL_BUTTON:
            // Done and Cancel both store, then sort, in that order: m_City is a position in the
            // list and would name another city after the sort.
            Store(dialog);
            Sort_Cities();
            dialog.End(ID_OK_BUTTON);
            return true;
        case ID_HELP_BUTTON:
            Show_Help(IDD_EDIT_CITY);
            return true;
        default:
            return false;
        }
    }

  private:
    // Returns the selected city, or -1 when there are none. A setting outside the list is set back
    // to the first city: with 40 cities, 52 becomes 0, and the corrected value is kept for the
    // rename dialog, which reads the setting unchecked.
    static int Selected_City() {
        const int count = Count_Cities();
        if (count == 0) return -1;
        const int32_t city = Get_Setting(SETTING_SELECTED_CITY);
        return city >= 0 && city < count ? city : Set_Setting(SETTING_SELECTED_CITY, 0);
    }

    // Rebuilds the list after the cities change, giving each row its city number. Looking needs
    // only one city, while editing also needs commissioner mode. Adding does not depend on the
    // count, so that an empty database can receive its first city.
    void Refill(Dialog& dialog) {
        dialog.List_Clear(IDC_CITY_LIST);
        const int count = Count_Cities();
        for (int city = 0; city < count; ++city) {
            char name[CITY_NAME_SIZE];
            Get_City_Name(city, name);
            dialog.List_Add(IDC_CITY_LIST, name, city);
        }
        const bool bEditable = Commissioner_Mode();
        dialog.Enable(IDC_CITY_LIST, count > 0);
        dialog.Enable(IDC_CITY_EDIT_NAME, bEditable && count > 0);
        dialog.Enable(IDC_CITY_ERASE, bEditable && count > 0);
        dialog.Enable(IDC_CITY_ADD, bEditable);
        for (int i = 0; i < CITY_FIELDS; ++i) dialog.Enable(City_Field_Control(i), bEditable && count > 0);
        Show_City(dialog);
    }

    // With no city m_City becomes -1, the fields are emptied, and Store then writes nothing.
    void Show_City(Dialog& dialog) {
        m_City = Selected_City();
        dialog.List_Select(IDC_CITY_LIST, m_City);
        for (int i = 0; i < CITY_FIELDS; ++i) {
            char text[TEXT_HELPER_SIZE] = "";
            if (m_City >= 0) City_Field_Text(m_City, i, text, sizeof text);
            dialog.Set_Text(City_Field_Control(i), text);
        }
    }

    // Only commissioner mode changes a city; the shown values would store
    // back unchanged anyway.
    void Store(const Dialog& dialog) const {
        // The upper bound is checked too, because the number of cities can shrink while m_City
        // keeps its old value.
        if (!Commissioner_Mode() || m_City < 0 || m_City >= Count_Cities()) return;
        for (int i = 0; i < CITY_FIELDS; ++i)
            Store_City_Field(m_City, i, dialog.Get_Text(City_Field_Control(i)));
    }

    int m_City = -1; // the city shown
};

// --- Rename City.

constexpr CONTROL_TEMPLATE RENAME_CITY_CONTROLS[] = {
    {CTL_STATIC_TEXT, 1427, 7, 9, 40, 10, "City Name:"},
    {CTL_EDIT, IDC_RENAME_CITY_NAME, 50, 7, 110, 13, ""},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 110, 26, 50, 14, "&Done", STYLE_DEFAULT},
};

// Opened from Edit City, whose button is disabled when there are no cities and whose display has
// already brought the setting into range.
class Rename_City_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        char name[CITY_NAME_SIZE];
        Get_City_Name(Get_Setting(SETTING_SELECTED_CITY), name);
        dialog.Set_Text_Limit(IDC_RENAME_CITY_NAME, CITY_NAME_SIZE - 1);
        dialog.Set_Text(IDC_RENAME_CITY_NAME, name);
        dialog.Set_Focus(IDC_RENAME_CITY_NAME);
    }

    // Escape closes the dialog unhandled, and the name stays.
    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (idControl != ID_OK_BUTTON || nCode != NOTIFY_CLICKED) return false;
        // If the name is not accepted the dialog stays open for another try. The click counts as
        // handled either way.
        if (Rename_City(Get_Setting(SETTING_SELECTED_CITY), dialog.Get_Text(IDC_RENAME_CITY_NAME)))
            dialog.End(ID_OK_BUTTON);
        return true;
    }
};

const DIALOG_TEMPLATE STADIUM_EDITOR_TEMPLATE = {IDD_STADIUM_EDITOR, "Stadium Editor", 265, 141,
                                                 STADIUM_EDITOR_CONTROLS};
const DIALOG_TEMPLATE EDIT_CITY_TEMPLATE = {IDD_EDIT_CITY, "Edit City", 332, 166, EDIT_CITY_CONTROLS};
const DIALOG_TEMPLATE RENAME_CITY_TEMPLATE = {IDD_RENAME_CITY, "Rename City", 167, 47, RENAME_CITY_CONTROLS};

} // namespace

const DIALOG_ENTRY STADIUM_EDITOR_DIALOG = {IDD_STADIUM_EDITOR, &STADIUM_EDITOR_TEMPLATE,
                                            Make_Handler<Stadium_Editor_Handler>};
// Edit City opens Rename City by its dialog number, so the number in each entry must match the one
// in its template and in the call that opens it.
const DIALOG_ENTRY EDIT_CITY_DIALOG = {IDD_EDIT_CITY, &EDIT_CITY_TEMPLATE, Make_Handler<Edit_City_Handler>};
const DIALOG_ENTRY RENAME_CITY_DIALOG = {IDD_RENAME_CITY, &RENAME_CITY_TEMPLATE,
                                         Make_Handler<Rename_City_Handler>};
