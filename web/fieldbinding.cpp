// The entry points through which the page's script delivers the events of the panels under the
// window: the field conditions' and the target's entries, the conditions' switch, the install date.
#include "core/entrylimits.h"
#include "core/fieldconditions.h"
#include "web/pagefields.h"

#include <emscripten.h>

#include <string>

// clang-format off
EM_ASYNC_JS(void, FieldsMessage, (const char *text, const char *title), {
    await zmrPage.message(UTF8ToString(text), UTF8ToString(title));
});
EM_JS(void, FieldsRefocus, (int entry), { zmrFields.refocus(entry); });
// clang-format on

namespace {

PageFields *Fields(int entry)
{
    const bool valid = entry >= 0 && static_cast<std::size_t>(entry) < FieldEntries.size();
    return valid ? PageFields::current : nullptr;
}

FieldEntry ToEntry(int entry)
{
    return static_cast<FieldEntry>(entry);
}

void Changed(PageFields &fields)
{
    if (fields.changed)
        fields.changed();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int zmr_field_count()
{
    return static_cast<int>(FieldEntries.size());
}

EMSCRIPTEN_KEEPALIVE const char *zmr_field_word(int entry)
{
    // The words are literals, each ending in a null character.
    const bool valid = entry >= 0 && static_cast<std::size_t>(entry) < FieldEntries.size();
    return valid ? RowOf(ToEntry(entry)).word.data() : "";
}

// A key typed into an entry whose text would then be length characters long: the code to let
// through, 0 to discard it.
EMSCRIPTEN_KEEPALIVE int zmr_field_key(int entry, int code, int length)
{
    PageFields *fields = Fields(entry);
    if (!fields || !fields->Panel().KeyPasses(ToEntry(entry), code))
        return 0;
    const bool grows = code != '\b';
    return grows && length >= 0 && !FieldPanel::Fits(ToEntry(entry), static_cast<std::size_t>(length)) ? 0 : code;
}

EMSCRIPTEN_KEEPALIVE int zmr_field_accepts(int entry, const char *text)
{
    PageFields *fields = Fields(entry);
    return fields && fields->Panel().Accepts(ToEntry(entry), text) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void zmr_field_focus(int entry)
{
    PageFields *fields = Fields(entry);
    if (!fields)
        return;
    fields->Panel().Focus(ToEntry(entry), fields->Battery());
    // Its whole text selected, as every entry's on focus, so that typing replaces it.
    FieldsRefocus(entry);
}

EMSCRIPTEN_KEEPALIVE void zmr_field_edit(int entry, const char *text)
{
    PageFields *fields = Fields(entry);
    if (!fields)
        return;
    if (!fields->Panel().Accepts(ToEntry(entry), text)) {
        fields->ShowEntry(ToEntry(entry));
        return;
    }
    fields->Edited(ToEntry(entry), text);
    Changed(*fields);
}

// The focus left the entry. When its previous value is put back, the focus goes back to it, as
// every entry's check takes it back.
EMSCRIPTEN_KEEPALIVE void zmr_field_leave(int entry)
{
    PageFields *fields = Fields(entry);
    if (!fields)
        return;
    const FieldPanel::Leaving leaving = fields->Panel().Leave(ToEntry(entry), fields->Battery());
    if (!leaving.message.empty()) {
        const std::string title(leaving.title);
        FieldsMessage(leaving.message.c_str(), title.c_str());
    }
    fields->ShowEntry(ToEntry(entry));
    Changed(*fields);
    if (leaving.restored)
        FieldsRefocus(entry);
}

EMSCRIPTEN_KEEPALIVE void zmr_field_conditions(int on)
{
    if (PageFields *fields = PageFields::current) {
        fields->Panel().SetConditionsOn(on != 0);
        Changed(*fields);
    }
}

EMSCRIPTEN_KEEPALIVE void zmr_field_installed(const char *iso)
{
    if (PageFields *fields = PageFields::current) {
        fields->Panel().SetInstalled(iso);
        Changed(*fields);
    }
}

} // extern "C"
