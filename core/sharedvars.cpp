/*
 * Defines the program-wide variables with their start values, and two functions that write many of
 * them at once. The start values stand twice, in the definitions and in the reset, so a new or
 * changed variable needs both places. Nothing guards the variables or signals a change: a reader
 * sees whatever was written last.
 */
#include "core/sharedvars.h"

// The reset leaves this one alone; start-up assigns the same locale again.
QLocale ThaiFormatSettings(QLocale::Thai, QLocale::Thailand);
QString AppFolder;
QString DatabaseKind;
// The provider text that start-up finds for DatabaseKind, or empty when the control file has no
// row for that kind.
QString ConnectionString;
QString BranchCode;
// Start-up sets this to the same text as BranchCode.
QString OfficeCode;
QString CashDrawerPort;
// The trimmed text of the rate file. VatRate follows it only when the text is a number.
QString VatRateText;
double VatRate = 0;
QString DatabaseVersionText;

// From here to SkinRent the values come from SettingsRow::copyToSharedVariables; a column that the
// row lacks arrives as empty text or 0.
QString OfficeTaxId;
QString OfficeName;
QString OfficeAddress1;
QString OfficeAddress2;
QString OfficeAddress4;
QString OfficeZip;
QString OfficeTel;
QString OfficeFax;
QString OfficeEmail;
// "0" holds only until the settings row is copied; an empty LANGQUE then makes this empty, not
// "0".
QString UiLanguage = QStringLiteral("0");
QString StockSource;
double ChequeTop = 0;
double ChequeLeft = 0;
QString HaveVat;
QString VatType;
QString SkinRent;

QString CustomerLayouts;

QString LoginName;
QString UserType;
QString LoginStaffNo;
QString LoginStaffName;
bool CanEditSale = false;

int DocumentKind = 0;
bool DocumentFormIsOpen = false;
QString CurrentDocumentNo;
QString SearchProductCode;
QString SearchProductName;
int PrintDocumentKind = 0;
int PrintPurposeNumber = 0;
QString PrintItemCodeFlag;
int PrintPageCount = 0;

Money TotalBeforeVat;
Money TotalVat;
Money TotalBillDiscount;
Money TotalAfterDiscount;
Money GrandTotal;

// The four modes start as the menu mode "0", not as empty text, so code that compares with "0"
// works before anyone has set them.
QString CustomerRegisterMode = QStringLiteral("0");
QString SupplierRegisterMode = QStringLiteral("0");
QString StaffRegisterMode = QStringLiteral("0");
QString ProductRegisterMode = QStringLiteral("0");

bool InstockFormIsOpen = false;
bool CreditNoteFormIsOpen = false;
int BestKind = 0;
QString ReportBuyOrSale;
int VatReportSide = 0;
QString ReportByTimeMode;

QString PosPass = QStringLiteral("0");
QString TouchMode = QStringLiteral("0");
int CashPageSetting = 0;
QString PosConfirm;
int PrintCopies = 1;
int OpenSaleScreen = 0;
QString KeypadTarget;
bool SalespersonAccepted = false;
Money ReceivedAmount;
Money ChangeAmount;

int OpenDocumentKind = 0;
QString CurrentCustomerNo;

QString PrintVatText;
QString PrintAmountDueText;
Money PrintAmountDue;
int PrintSelectedLine = 0;
int NotePrintKind = 0;
int NotePrintPurpose = 0;
QString CurrentCreditNoteNo;

QString LabelBarcode;
QString LabelProductName;
QString LabelPrice;
// The braces start all thirty positions as not selected. Position 5, the middle of the second row,
// is index 4.
std::array<bool, 30> LabelPositionSelected{};
double LabelTopMargin = 0;
double LabelLeftMargin = 0;
int LabelShowLines = 0;
int LabelShowNamePrice = 0;
int LabelTextAlignment = 0;
QString LabelProductNo;
int UsageLabelLevel = 0;
double UsageLabelTopMargin = 0;
double UsageLabelLeftMargin = 0;

// No start value is worked out from another variable, so the order of the lines is free. Only the
// values change: a window that is open stays open although its flag is cleared.
void ResetSharedVariables()
{
    LabelBarcode.clear();
    LabelProductName.clear();
    LabelPrice.clear();
    LabelPositionSelected.fill(false);
    LabelTopMargin = LabelLeftMargin = 0;
    LabelShowLines = LabelShowNamePrice = LabelTextAlignment = 0;
    LabelProductNo.clear();
    UsageLabelLevel = 0;
    UsageLabelTopMargin = UsageLabelLeftMargin = 0;
    OpenDocumentKind = 0;
    CurrentCustomerNo.clear();
    AppFolder.clear();
    DatabaseKind.clear();
    ConnectionString.clear();
    BranchCode.clear();
    OfficeCode.clear();
    CashDrawerPort.clear();
    VatRateText.clear();
    VatRate = 0;
    DatabaseVersionText.clear();
    OfficeTaxId.clear();
    OfficeName.clear();
    OfficeAddress1.clear();
    OfficeAddress2.clear();
    OfficeAddress4.clear();
    OfficeZip.clear();
    OfficeTel.clear();
    OfficeFax.clear();
    OfficeEmail.clear();
    // Not clear(): this variable starts as "0", and empty text would differ from a fresh start.
    // The register modes, PosPass, TouchMode and PrintCopies below need their own start values for
    // the same reason.
    UiLanguage = QStringLiteral("0");
    StockSource.clear();
    ChequeTop = ChequeLeft = 0;
    HaveVat.clear();
    VatType.clear();
    SkinRent.clear();
    CustomerLayouts.clear();
    LoginName.clear();
    UserType.clear();
    LoginStaffNo.clear();
    LoginStaffName.clear();
    CanEditSale = false;
    DocumentKind = 0;
    DocumentFormIsOpen = false;
    CurrentDocumentNo.clear();
    SearchProductCode.clear();
    SearchProductName.clear();
    PrintDocumentKind = PrintPurposeNumber = PrintPageCount = 0;
    PrintItemCodeFlag.clear();
    TotalBeforeVat = TotalVat = TotalBillDiscount = TotalAfterDiscount = GrandTotal = Money();
    CustomerRegisterMode = SupplierRegisterMode = StaffRegisterMode = ProductRegisterMode = QStringLiteral("0");
    InstockFormIsOpen = CreditNoteFormIsOpen = false;
    BestKind = VatReportSide = 0;
    ReportBuyOrSale.clear();
    ReportByTimeMode.clear();
    PosPass = TouchMode = QStringLiteral("0");
    CashPageSetting = 0;
    PosConfirm.clear();
    PrintCopies = 1;
    OpenSaleScreen = 0;
    KeypadTarget.clear();
    SalespersonAccepted = false;
    ReceivedAmount = ChangeAmount = Money();
    PrintVatText.clear();
    PrintAmountDueText.clear();
    PrintAmountDue = Money();
    PrintSelectedLine = NotePrintKind = NotePrintPurpose = 0;
    CurrentCreditNoteNo.clear();
}

// Stores the amounts as given, without checking that they add up. All five have the same type, so
// the compiler does not notice two swapped arguments. The texts and the amount due for printing
// are separate variables and are not touched here.
void setDocumentTotals(Money beforeVat, Money vat, Money billDiscount, Money afterDiscount, Money grand)
{
    TotalBeforeVat = beforeVat;
    TotalVat = vat;
    TotalBillDiscount = billDiscount;
    TotalAfterDiscount = afterDiscount;
    GrandTotal = grand;
}
