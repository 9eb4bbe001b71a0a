/*
 * Shows the info form's refreshed version text plus a credit line.
 */
#include "utilities/splashform.h"

#include "utilities/infoform.h"

namespace utilities {

void TForm2::FormShow()
{
    m_info.updateVersion();
    Label1.setCaption(m_info.Label1.caption() + u'\n' + creditLine());
}

} // namespace utilities
