/*
 * Each field gets long-text holding first, because that must connect to the field's signals before
 * the other helpers do.
 */
#include "widgets/number_fields.h"

#include "widgets/focus_ring.h"
#include "widgets/long_text.h"
#include "widgets/spreadsheet_paste.h"
#include "widgets/whole_text_field.h"

void SetUpNumberFields(std::initializer_list<QLineEdit*> fields) {
    for (QLineEdit* field : fields) {
        HoldLongTextInPart(*field);
        KeepTextWhole(*field);
        ShowFocusRing(*field);
        PasteLikeASpreadsheet(*field);
    }
}
