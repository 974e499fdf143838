-- Tandoro business database: SQLite (QSQLITE, SQLite 3.40 or later).
-- The same tables and columns as the other two schema files, keep them in step.
-- One statement per line-ending semicolon, double-dash comments only (a loader splits on it).
-- Money, quantities and rates NUMERIC(18,4), dates are "dd/mm/yyyy" text with a Buddhist-era year.

-- Settings row: exactly one row, OF_ID 1.
CREATE TABLE kelvosys (
    OF_ID         SMALLINT NOT NULL PRIMARY KEY,
    OF_DEFAULT    VARCHAR(1),
    OF_NO         VARCHAR(3),
    OF_NAME       VARCHAR(80),
    OF_BRANCH     VARCHAR(80),
    OF_ADD1       VARCHAR(80),
    OF_ADD2       VARCHAR(80),
    OF_ADD3       VARCHAR(80),
    OF_ADD4       VARCHAR(80),
    OF_ZIP        VARCHAR(5),
    OF_ADD5       VARCHAR(1),
    OF_TAXID      VARCHAR(13),
    OF_TEL        VARCHAR(25),
    OF_FAX        VARCHAR(25),
    OF_EMAIL      VARCHAR(50),
    OF_PHEAD      VARCHAR(1),
    OF_STATE      VARCHAR(1),
    PREFIX0       VARCHAR(4),
    PREFIX1       VARCHAR(4),
    PREFIX2       VARCHAR(4),
    PREFIX3       VARCHAR(4),
    PREFIX4       VARCHAR(4),
    PREFIX5       VARCHAR(4),
    PREFIX6       VARCHAR(4),
    PREFIX7       VARCHAR(4),
    PREFIX8       VARCHAR(4),
    PREFIX9       VARCHAR(4),
    LINE1         VARCHAR(1),
    LINE2         VARCHAR(1),
    LINE3         VARCHAR(1),
    LINE4         VARCHAR(1),
    LINE5         VARCHAR(2),
    LINE6         VARCHAR(2),
    VIEW1         VARCHAR(1),
    VIEW2         VARCHAR(1),
    VIEW3         VARCHAR(1),
    VIEW4         VARCHAR(1),
    HEAD1         VARCHAR(80),
    HEAD2         VARCHAR(80),
    HEAD3         VARCHAR(80),
    HEAD4         VARCHAR(80),
    FOOT1         VARCHAR(80),
    FOOT2         VARCHAR(80),
    FOOT3         VARCHAR(80),
    FOOT4         VARCHAR(80),
    PRN_TOP       NUMERIC(18,4),
    PRN_LEFT      NUMERIC(18,4),
    PRN_PREVIEW   VARCHAR(1),
    PRN_LOGO      VARCHAR(1),
    COM_PORT      VARCHAR(1),
    SKIN_BUSINESS VARCHAR(1),
    SKIN_SERVICE  VARCHAR(1),
    SKIN_RENT     VARCHAR(1),
    HAVE_VAT      VARCHAR(1),
    TYPE_VAT      VARCHAR(1),
    APP_PATH      VARCHAR(100),
    PACK          VARCHAR(20),
    POS_CHK_STK   VARCHAR(1),
    POS_PRINT     VARCHAR(1),
    HIDE_DATE     VARCHAR(1),
    OS            VARCHAR(1),
    LANGQUE       VARCHAR(1),
    FG_STOCK      VARCHAR(1),
    LINE9         VARCHAR(1),
    PRN_C_TOP     NUMERIC(18,4),
    PRN_C_LEFT    NUMERIC(18,4),
    CHEQUE_TOP    NUMERIC(18,4),
    CHEQUE_LEFT   NUMERIC(18,4),
    PRINT_COPY    INTEGER,
    POS_CONFIRM   VARCHAR(1),
    CTRL_STK      VARCHAR(1),
    AUTO_MIX      VARCHAR(1),
    POS_PASS      VARCHAR(1),
    TOUCH         VARCHAR(1),
    FG_SN         VARCHAR(1),
    OF_VERSION    VARCHAR(10),
    OF_MENU       BLOB,
    OF_LOGO       BLOB
);

-- Number series: one row, QUE_ID 1, each series column holds the whole last number.
CREATE TABLE que (
    QUE_ID     SMALLINT NOT NULL PRIMARY KEY,
    OF_NO      VARCHAR(2),
    QUE_SRV_N  VARCHAR(11),
    QUE_SRV_V  VARCHAR(11),
    QUE_ORD_N  VARCHAR(11),
    QUE_ORD_V  VARCHAR(11),
    QUE_QUO_N  VARCHAR(11),
    QUE_QUO_V  VARCHAR(11),
    QUE_INV_N  VARCHAR(11),
    QUE_INV_V  VARCHAR(11),
    QUE_QUO2_N VARCHAR(11),
    QUE_QUO2_V VARCHAR(11),
    QUE_REN_N  VARCHAR(11),
    QUE_REN_V  VARCHAR(11),
    QUE_RET_N  VARCHAR(11),
    QUE_RET_V  VARCHAR(11),
    RENT_ORD_N VARCHAR(11),
    RENT_ORD_V VARCHAR(11),
    SERV_ORD_N VARCHAR(11),
    SERV_ORD_V VARCHAR(11)
);

-- Users and their thirty rights (1 granted, 0 not). passwd is wide enough for a salted hash.
CREATE TABLE market (
    usrname   VARCHAR(16),
    passwd    VARCHAR(200),
    name      VARCHAR(80),
    position  VARCHAR(20),
    per_no    VARCHAR(10),
    type_user VARCHAR(1),
    ac1       INTEGER,
    ac2       INTEGER,
    ac3       INTEGER,
    ac4       INTEGER,
    ac5       INTEGER,
    ac6       INTEGER,
    ac7       INTEGER,
    ac8       INTEGER,
    ac9       INTEGER,
    ac10      INTEGER,
    ac11      INTEGER,
    ac12      INTEGER,
    ac13      INTEGER,
    ac14      INTEGER,
    ac15      INTEGER,
    ac16      INTEGER,
    ac17      INTEGER,
    ac18      INTEGER,
    ac19      INTEGER,
    ac20      INTEGER,
    ac21      INTEGER,
    ac22      INTEGER,
    ac23      INTEGER,
    ac24      INTEGER,
    ac25      INTEGER,
    ac26      INTEGER,
    ac27      INTEGER,
    ac28      INTEGER,
    ac29      INTEGER,
    ac30      INTEGER
);

-- Products: PRO_NO is the product code, usually the EAN-13 barcode.
CREATE TABLE product (
    PRO_NO       VARCHAR(15) NOT NULL PRIMARY KEY,
    PRO_NAME     VARCHAR(50),
    ATTRIB       VARCHAR(20),
    PRO_GROUP    VARCHAR(5),
    PRO_BPRICE   NUMERIC(18,4),
    PRO_SPRICE   NUMERIC(18,4),
    PRO_RPRICE   NUMERIC(18,4),
    EARN         NUMERIC(18,4),
    FINE         NUMERIC(18,4),
    F_VAT        VARCHAR(1),
    WARN_TERM    VARCHAR(10),
    PRO_TOTAL    NUMERIC(18,4),
    PRO_UNIT     VARCHAR(10),
    PRO_PACK     VARCHAR(15),
    PRO_RORDER   NUMERIC(18,4),
    LAST_BUY     VARCHAR(10),
    LAST_SALE    VARCHAR(10),
    INV_NO       VARCHAR(11),
    FP           VARCHAR(1),
    PRO_SP2      NUMERIC(18,4),
    PRO_SP3      NUMERIC(18,4),
    PRO_SP4      NUMERIC(18,4),
    PRO_SP5      NUMERIC(18,4),
    CUT_STOCK    VARCHAR(1),
    TAX_RATE     NUMERIC(18,4),
    PRO_BRAND    VARCHAR(40),
    PRO_TYPE     VARCHAR(100),
    PRO_FUNCTION VARCHAR(40),
    PRO_SEARCH   VARCHAR(100),
    lot_default  VARCHAR(40),
    scale1       NUMERIC(18,4),
    scale2       NUMERIC(18,4),
    scale3       NUMERIC(18,4),
    scale4       NUMERIC(18,4),
    scale5       NUMERIC(18,4),
    pro_mix      VARCHAR(3),
    scale1_mix   NUMERIC(18,4),
    scale2_mix   NUMERIC(18,4),
    scale3_mix   NUMERIC(18,4),
    scale4_mix   NUMERIC(18,4),
    scale5_mix   NUMERIC(18,4),
    price1_mix   NUMERIC(18,4),
    price2_mix   NUMERIC(18,4),
    price3_mix   NUMERIC(18,4),
    price4_mix   NUMERIC(18,4),
    price5_mix   NUMERIC(18,4),
    how_no       VARCHAR(5),
    TYPE_PRICE   VARCHAR(1),
    INVEN_NO     VARCHAR(100)
);

-- Quantity thresholds of the five price levels: one row.
CREATE TABLE scale (
    AUTO   INTEGER PRIMARY KEY AUTOINCREMENT,
    SCALE1 NUMERIC(18,4),
    SCALE2 NUMERIC(18,4),
    SCALE3 NUMERIC(18,4),
    SCALE4 NUMERIC(18,4),
    SCALE5 NUMERIC(18,4),
    SCALE6 NUMERIC(18,4),
    SCALE7 NUMERIC(18,4),
    SCALE8 NUMERIC(18,4),
    ATTRIB VARCHAR(20)
);

-- Mixed-item price tiers, one row per group pro_mix.
CREATE TABLE scale_mix (
    auto       INTEGER PRIMARY KEY AUTOINCREMENT,
    pro_mix    VARCHAR(5),
    attrib     VARCHAR(40),
    pro_qty1   NUMERIC(18,4),
    pro_qty2   NUMERIC(18,4),
    pro_qty3   NUMERIC(18,4),
    pro_price1 NUMERIC(18,4),
    pro_price2 NUMERIC(18,4),
    pro_price3 NUMERIC(18,4),
    pro_qty4   NUMERIC(18,4),
    pro_price4 NUMERIC(18,4),
    pro_qty5   NUMERIC(18,4),
    pro_price5 NUMERIC(18,4)
);

-- Customers, "0" is the walk-in customer.
CREATE TABLE customer (
    CUST_NO       VARCHAR(10) NOT NULL PRIMARY KEY,
    CUST_FLAG     VARCHAR(1),
    CUST_HEAD     VARCHAR(6),
    CUST_NAME     VARCHAR(100),
    CUST_CARD     VARCHAR(13),
    CUST_BIRTH    VARCHAR(10),
    CUST_ATTN     VARCHAR(50),
    CUST_ADD1     VARCHAR(80),
    CUST_ADD2     VARCHAR(80),
    CUST_ADD3     VARCHAR(80),
    CUST_ADD4     VARCHAR(80),
    CUST_ADD5     VARCHAR(1),
    CUST_ZIP      VARCHAR(5),
    CUST_TEL      VARCHAR(25),
    CUST_FAX      VARCHAR(25),
    cust_email    VARCHAR(100),
    CUST_CRE      VARCHAR(10),
    CUST_DISC     NUMERIC(18,4),
    CUST_GROUP    VARCHAR(1),
    cust_favorite VARCHAR(8190),
    CUST_START    VARCHAR(10),
    CUST_END      VARCHAR(10)
);

-- Suppliers (the customer layout without e-mail and favourites).
CREATE TABLE supply (
    CUST_NO    VARCHAR(10) NOT NULL PRIMARY KEY,
    CUST_FLAG  VARCHAR(1),
    CUST_HEAD  VARCHAR(6),
    CUST_NAME  VARCHAR(100),
    CUST_CARD  VARCHAR(13),
    CUST_BIRTH VARCHAR(10),
    CUST_ATTN  VARCHAR(50),
    CUST_ADD1  VARCHAR(80),
    CUST_ADD2  VARCHAR(80),
    CUST_ADD3  VARCHAR(80),
    CUST_ADD4  VARCHAR(80),
    CUST_ADD5  VARCHAR(1),
    CUST_ZIP   VARCHAR(5),
    CUST_TEL   VARCHAR(25),
    CUST_FAX   VARCHAR(25),
    CUST_CRE   VARCHAR(10),
    CUST_DISC  NUMERIC(18,4),
    CUST_GROUP VARCHAR(5)
);

-- Staff (salespeople), market.per_no refers to SALE_NO.
CREATE TABLE sale (
    SALE_NO   VARCHAR(10) NOT NULL PRIMARY KEY,
    SALE_NAME VARCHAR(80),
    SALE_ADD1 VARCHAR(80),
    SALE_ADD2 VARCHAR(80),
    SALE_ADD3 VARCHAR(80),
    SALE_ADD4 VARCHAR(80),
    SALE_ZIP  VARCHAR(5),
    SALE_TEL  VARCHAR(25),
    DIV_NO    VARCHAR(3),
    SALARY    NUMERIC(18,4),
    SALE_COM  NUMERIC(18,4)
);

-- Product sets.
CREATE TABLE suit (
    SUIT_NO   VARCHAR(15) NOT NULL PRIMARY KEY,
    SUIT_NAME VARCHAR(80)
);

-- Lines of a product set.
CREATE TABLE suit1 (
    AUTO       INTEGER PRIMARY KEY AUTOINCREMENT,
    SUIT_NO    VARCHAR(15),
    PRO_NO     VARCHAR(15),
    PRO_NAME   VARCHAR(50),
    PRO_QTY    NUMERIC(18,4),
    PRO_UNIT   VARCHAR(10),
    PRO_GROUP  VARCHAR(5),
    EARN       NUMERIC(18,4),
    WARN_DATE  VARCHAR(10),
    UNIT_PRICE NUMERIC(18,4),
    DISCOUNT   NUMERIC(18,4),
    SUM        NUMERIC(18,4),
    TAX_RATE   NUMERIC(18,4),
    TAX        NUMERIC(18,4),
    TOTAL      NUMERIC(18,4),
    CUT_STOCK  VARCHAR(1),
    STK_POST   NUMERIC(18,4)
);

-- Usage instructions.
CREATE TABLE how (
    HOW_NO   VARCHAR(5) NOT NULL PRIMARY KEY,
    HOW_TYPE VARCHAR(20),
    HOW_TO1  VARCHAR(100),
    HOW_TO2  VARCHAR(100),
    HOW_TO3  VARCHAR(100),
    HOW_TO4  VARCHAR(100)
);

-- Quick-sale keys "001".."028": rows are seeded, never inserted by the programs.
CREATE TABLE declare_product (
    DE_NO       VARCHAR(3) NOT NULL PRIMARY KEY,
    DE_SHOW     VARCHAR(3),
    DE_PICT     VARCHAR(17),
    DE_ALIASE   VARCHAR(15),
    DE_PRO_NO   VARCHAR(15),
    DE_PRO_NAME VARCHAR(50)
);

-- Sales (kinds 1, 2) and credit notes (kind 0): headers. The key on inv_no is what stops two users saving one number.
CREATE TABLE invoice (
    inv_no     VARCHAR(11) NOT NULL PRIMARY KEY,
    of_no      VARCHAR(3),
    ret_no     VARCHAR(11),
    ref_bill   VARCHAR(11),
    p_bill     VARCHAR(30),
    inv_type   VARCHAR(1),
    inv_date   VARCHAR(10),
    inv_time   VARCHAR(11),
    warn_date  VARCHAR(10),
    ret_date   VARCHAR(10),
    cust_no    VARCHAR(10),
    cust_name  VARCHAR(100),
    cust_card  VARCHAR(13),
    cust_birth VARCHAR(10),
    sale_no    VARCHAR(13),
    sale_name  VARCHAR(80),
    ref_order  VARCHAR(50),
    tax_rate   NUMERIC(18,4),
    total      NUMERIC(18,4),
    tax        NUMERIC(18,4),
    sum_total  NUMERIC(18,4),
    due_date   VARCHAR(10),
    get_bill   VARCHAR(10),
    fg_bill    SMALLINT,
    get_money  VARCHAR(10),
    fg_money   SMALLINT,
    money_ok   VARCHAR(10),
    fg_ok      SMALLINT,
    cust_cre   VARCHAR(10),
    cust_disc  NUMERIC(18,4),
    earn       NUMERIC(18,4),
    discount   NUMERIC(18,4),
    fp         VARCHAR(1),
    fg_end     VARCHAR(1),
    fg_bye     VARCHAR(1),
    remark     VARCHAR(120),
    id_code1   VARCHAR(20),
    id_code2   VARCHAR(20),
    id_code3   VARCHAR(20),
    id_code4   VARCHAR(20)
);

-- Sales (kinds 1, 2) and credit notes (kind 0): lines, joined to the header by inv_no, ordered by auto.
CREATE TABLE invoice1 (
    auto       INTEGER PRIMARY KEY AUTOINCREMENT,
    inv_no     VARCHAR(11),
    of_no      VARCHAR(3),
    inv_date   VARCHAR(10),
    inv_time   VARCHAR(11),
    cust_no    VARCHAR(10),
    pro_no     VARCHAR(15),
    pro_name   VARCHAR(50),
    pro_mix    VARCHAR(5),
    attrib     VARCHAR(40),
    attrib2    VARCHAR(40),
    pro_qty    NUMERIC(18,4),
    pro_unit   VARCHAR(10),
    unit_price NUMERIC(18,4),
    earn       NUMERIC(18,4),
    warn_date  VARCHAR(10),
    discount   NUMERIC(18,4),
    v_status   VARCHAR(1),
    price      NUMERIC(18,4),
    s_price    NUMERIC(18,4),
    fg_bill    SMALLINT,
    p_bill     VARCHAR(30),
    tax_rate   NUMERIC(18,4),
    tax        NUMERIC(18,4),
    total      NUMERIC(18,4),
    cut_stock  VARCHAR(1),
    stk_post   NUMERIC(18,4),
    type_price VARCHAR(1),
    inv_ref    VARCHAR(11),
    pro_sale   NUMERIC(18,4),
    pro_result NUMERIC(18,4),
    old_total  NUMERIC(18,4),
    pro_pict   VARCHAR(100),
    pro_sprice NUMERIC(18,4),
    pro_sp2    NUMERIC(18,4),
    pro_sp3    NUMERIC(18,4),
    pro_sp4    NUMERIC(18,4),
    pro_sp5    NUMERIC(18,4),
    exp_date   VARCHAR(10),
    ctrl_stk   VARCHAR(1)
);

-- Quotations (kinds 7, 8): headers. The key on inv_no is what stops two users saving one number.
CREATE TABLE quotation (
    inv_no     VARCHAR(11) NOT NULL PRIMARY KEY,
    of_no      VARCHAR(3),
    ret_no     VARCHAR(11),
    ref_bill   VARCHAR(11),
    p_bill     VARCHAR(30),
    inv_type   VARCHAR(1),
    inv_date   VARCHAR(10),
    inv_time   VARCHAR(11),
    warn_date  VARCHAR(10),
    ret_date   VARCHAR(10),
    cust_no    VARCHAR(10),
    cust_name  VARCHAR(100),
    cust_card  VARCHAR(13),
    cust_birth VARCHAR(10),
    sale_no    VARCHAR(13),
    sale_name  VARCHAR(80),
    ref_order  VARCHAR(50),
    tax_rate   NUMERIC(18,4),
    total      NUMERIC(18,4),
    tax        NUMERIC(18,4),
    sum_total  NUMERIC(18,4),
    due_date   VARCHAR(10),
    get_bill   VARCHAR(10),
    fg_bill    SMALLINT,
    get_money  VARCHAR(10),
    fg_money   SMALLINT,
    money_ok   VARCHAR(10),
    fg_ok      SMALLINT,
    cust_cre   VARCHAR(10),
    cust_disc  NUMERIC(18,4),
    earn       NUMERIC(18,4),
    discount   NUMERIC(18,4),
    fp         VARCHAR(1),
    fg_end     VARCHAR(1),
    fg_bye     VARCHAR(1),
    remark     VARCHAR(120),
    id_code1   VARCHAR(20),
    id_code2   VARCHAR(20),
    id_code3   VARCHAR(20),
    id_code4   VARCHAR(20)
);

-- Quotations (kinds 7, 8): lines, joined to the header by inv_no, ordered by auto.
CREATE TABLE quotation1 (
    auto       INTEGER PRIMARY KEY AUTOINCREMENT,
    inv_no     VARCHAR(11),
    of_no      VARCHAR(3),
    inv_date   VARCHAR(10),
    inv_time   VARCHAR(11),
    cust_no    VARCHAR(10),
    pro_no     VARCHAR(15),
    pro_name   VARCHAR(50),
    pro_mix    VARCHAR(5),
    attrib     VARCHAR(40),
    attrib2    VARCHAR(40),
    pro_qty    NUMERIC(18,4),
    pro_unit   VARCHAR(10),
    unit_price NUMERIC(18,4),
    earn       NUMERIC(18,4),
    warn_date  VARCHAR(10),
    discount   NUMERIC(18,4),
    v_status   VARCHAR(1),
    price      NUMERIC(18,4),
    s_price    NUMERIC(18,4),
    fg_bill    SMALLINT,
    p_bill     VARCHAR(30),
    tax_rate   NUMERIC(18,4),
    tax        NUMERIC(18,4),
    total      NUMERIC(18,4),
    cut_stock  VARCHAR(1),
    stk_post   NUMERIC(18,4),
    type_price VARCHAR(1),
    inv_ref    VARCHAR(11),
    pro_sale   NUMERIC(18,4),
    pro_result NUMERIC(18,4),
    old_total  NUMERIC(18,4),
    pro_pict   VARCHAR(100),
    pro_sprice NUMERIC(18,4),
    pro_sp2    NUMERIC(18,4),
    pro_sp3    NUMERIC(18,4),
    pro_sp4    NUMERIC(18,4),
    pro_sp5    NUMERIC(18,4),
    exp_date   VARCHAR(10),
    ctrl_stk   VARCHAR(1)
);

-- Goods receipts (kinds 3, 4): headers. The key on inv_no is what stops two users saving one number.
CREATE TABLE order0 (
    inv_no     VARCHAR(11) NOT NULL PRIMARY KEY,
    of_no      VARCHAR(3),
    ret_no     VARCHAR(11),
    ref_bill   VARCHAR(11),
    p_bill     VARCHAR(30),
    inv_type   VARCHAR(1),
    inv_date   VARCHAR(10),
    inv_time   VARCHAR(11),
    warn_date  VARCHAR(10),
    ret_date   VARCHAR(10),
    cust_no    VARCHAR(10),
    cust_name  VARCHAR(100),
    cust_card  VARCHAR(13),
    cust_birth VARCHAR(10),
    sale_no    VARCHAR(13),
    sale_name  VARCHAR(80),
    ref_order  VARCHAR(50),
    tax_rate   NUMERIC(18,4),
    total      NUMERIC(18,4),
    tax        NUMERIC(18,4),
    sum_total  NUMERIC(18,4),
    due_date   VARCHAR(10),
    get_bill   VARCHAR(10),
    fg_bill    SMALLINT,
    get_money  VARCHAR(10),
    fg_money   SMALLINT,
    money_ok   VARCHAR(10),
    fg_ok      SMALLINT,
    cust_cre   VARCHAR(10),
    cust_disc  NUMERIC(18,4),
    earn       NUMERIC(18,4),
    discount   NUMERIC(18,4),
    fp         VARCHAR(1),
    fg_end     VARCHAR(1),
    fg_bye     VARCHAR(1),
    remark     VARCHAR(120),
    id_code1   VARCHAR(20),
    id_code2   VARCHAR(20),
    id_code3   VARCHAR(20),
    id_code4   VARCHAR(20)
);

-- Goods receipts (kinds 3, 4): lines, joined to the header by inv_no, ordered by auto.
CREATE TABLE order1 (
    auto       INTEGER PRIMARY KEY AUTOINCREMENT,
    inv_no     VARCHAR(11),
    of_no      VARCHAR(3),
    inv_date   VARCHAR(10),
    inv_time   VARCHAR(11),
    cust_no    VARCHAR(10),
    pro_no     VARCHAR(15),
    pro_name   VARCHAR(50),
    pro_mix    VARCHAR(5),
    attrib     VARCHAR(40),
    attrib2    VARCHAR(40),
    pro_qty    NUMERIC(18,4),
    pro_unit   VARCHAR(10),
    unit_price NUMERIC(18,4),
    earn       NUMERIC(18,4),
    warn_date  VARCHAR(10),
    discount   NUMERIC(18,4),
    v_status   VARCHAR(1),
    price      NUMERIC(18,4),
    s_price    NUMERIC(18,4),
    fg_bill    SMALLINT,
    p_bill     VARCHAR(30),
    tax_rate   NUMERIC(18,4),
    tax        NUMERIC(18,4),
    total      NUMERIC(18,4),
    cut_stock  VARCHAR(1),
    stk_post   NUMERIC(18,4),
    type_price VARCHAR(1),
    inv_ref    VARCHAR(11),
    pro_sale   NUMERIC(18,4),
    pro_result NUMERIC(18,4),
    old_total  NUMERIC(18,4),
    pro_pict   VARCHAR(100),
    pro_sprice NUMERIC(18,4),
    pro_sp2    NUMERIC(18,4),
    pro_sp3    NUMERIC(18,4),
    pro_sp4    NUMERIC(18,4),
    pro_sp5    NUMERIC(18,4),
    exp_date   VARCHAR(10),
    ctrl_stk   VARCHAR(1)
);

-- Purchase orders (kinds 5, 6): headers. The key on inv_no is what stops two users saving one number.
CREATE TABLE tmpord (
    inv_no     VARCHAR(11) NOT NULL PRIMARY KEY,
    of_no      VARCHAR(3),
    ret_no     VARCHAR(11),
    ref_bill   VARCHAR(11),
    p_bill     VARCHAR(30),
    inv_type   VARCHAR(1),
    inv_date   VARCHAR(10),
    inv_time   VARCHAR(11),
    warn_date  VARCHAR(10),
    ret_date   VARCHAR(10),
    cust_no    VARCHAR(10),
    cust_name  VARCHAR(100),
    cust_card  VARCHAR(13),
    cust_birth VARCHAR(10),
    sale_no    VARCHAR(13),
    sale_name  VARCHAR(80),
    ref_order  VARCHAR(50),
    tax_rate   NUMERIC(18,4),
    total      NUMERIC(18,4),
    tax        NUMERIC(18,4),
    sum_total  NUMERIC(18,4),
    due_date   VARCHAR(10),
    get_bill   VARCHAR(10),
    fg_bill    SMALLINT,
    get_money  VARCHAR(10),
    fg_money   SMALLINT,
    money_ok   VARCHAR(10),
    fg_ok      SMALLINT,
    cust_cre   VARCHAR(10),
    cust_disc  NUMERIC(18,4),
    earn       NUMERIC(18,4),
    discount   NUMERIC(18,4),
    fp         VARCHAR(1),
    fg_end     VARCHAR(1),
    fg_bye     VARCHAR(1),
    remark     VARCHAR(120),
    id_code1   VARCHAR(20),
    id_code2   VARCHAR(20),
    id_code3   VARCHAR(20),
    id_code4   VARCHAR(20)
);

-- Purchase orders (kinds 5, 6): lines, joined to the header by inv_no, ordered by auto.
CREATE TABLE tmpord1 (
    auto       INTEGER PRIMARY KEY AUTOINCREMENT,
    inv_no     VARCHAR(11),
    of_no      VARCHAR(3),
    inv_date   VARCHAR(10),
    inv_time   VARCHAR(11),
    cust_no    VARCHAR(10),
    pro_no     VARCHAR(15),
    pro_name   VARCHAR(50),
    pro_mix    VARCHAR(5),
    attrib     VARCHAR(40),
    attrib2    VARCHAR(40),
    pro_qty    NUMERIC(18,4),
    pro_unit   VARCHAR(10),
    unit_price NUMERIC(18,4),
    earn       NUMERIC(18,4),
    warn_date  VARCHAR(10),
    discount   NUMERIC(18,4),
    v_status   VARCHAR(1),
    price      NUMERIC(18,4),
    s_price    NUMERIC(18,4),
    fg_bill    SMALLINT,
    p_bill     VARCHAR(30),
    tax_rate   NUMERIC(18,4),
    tax        NUMERIC(18,4),
    total      NUMERIC(18,4),
    cut_stock  VARCHAR(1),
    stk_post   NUMERIC(18,4),
    type_price VARCHAR(1),
    inv_ref    VARCHAR(11),
    pro_sale   NUMERIC(18,4),
    pro_result NUMERIC(18,4),
    old_total  NUMERIC(18,4),
    pro_pict   VARCHAR(100),
    pro_sprice NUMERIC(18,4),
    pro_sp2    NUMERIC(18,4),
    pro_sp3    NUMERIC(18,4),
    pro_sp4    NUMERIC(18,4),
    pro_sp5    NUMERIC(18,4),
    exp_date   VARCHAR(10),
    ctrl_stk   VARCHAR(1)
);

-- Stock card work table: emptied and refilled by each run.
CREATE TABLE memory_stock (
    inv_no      VARCHAR(20),
    inv_date    VARCHAR(10),
    inv_time    VARCHAR(11),
    due_date    VARCHAR(10),
    cust_no     VARCHAR(10),
    cust_name   VARCHAR(100),
    sum_total   NUMERIC(18,4),
    fg_ok       INTEGER,
    pro_no      VARCHAR(15),
    pro_name    VARCHAR(50),
    attrib      VARCHAR(20),
    pro_qty     NUMERIC(18,4),
    pro_unit    VARCHAR(10),
    unit_bprice NUMERIC(18,4),
    unit_price  NUMERIC(18,4),
    tax_rate    NUMERIC(18,4),
    bprice      NUMERIC(18,4),
    price       NUMERIC(18,4),
    tax         NUMERIC(18,4)
);

-- Remaining-stock cost work table: rewritten by each run.
CREATE TABLE temp_report (
    pro_no       VARCHAR(15),
    pro_name     VARCHAR(50),
    attrib       VARCHAR(40),
    pro_unit     VARCHAR(10),
    m_unit_price NUMERIC(18,4),
    m_pro_total  NUMERIC(18,4),
    m_cost       NUMERIC(18,4)
);

-- Look-ups of the forms and reports: documents by number, lines by document, products by code
-- (the code is the barcode), stock by product and lot, parties by number, name and telephone.
CREATE UNIQUE INDEX ux_market_usrname ON market (usrname);
CREATE UNIQUE INDEX ux_market_per_no ON market (per_no);
CREATE INDEX ix_product_name ON product (PRO_NAME);
CREATE INDEX ix_product_group ON product (PRO_GROUP);
CREATE INDEX ix_product_pro_mix ON product (pro_mix);
CREATE INDEX ix_scale_mix_pro_mix ON scale_mix (pro_mix);
CREATE INDEX ix_customer_name ON customer (CUST_NAME);
CREATE INDEX ix_customer_tel ON customer (CUST_TEL);
CREATE INDEX ix_supply_name ON supply (CUST_NAME);
CREATE INDEX ix_sale_name ON sale (SALE_NAME);
CREATE INDEX ix_suit1_suit_no ON suit1 (SUIT_NO);
CREATE INDEX ix_memory_stock_pro_no ON memory_stock (pro_no);
CREATE INDEX ix_temp_report_pro_no ON temp_report (pro_no);
CREATE INDEX ix_invoice_cust_no ON invoice (cust_no);
CREATE INDEX ix_invoice_p_bill ON invoice (p_bill);
CREATE INDEX ix_invoice1_inv_no ON invoice1 (inv_no);
-- pro_qty makes the stock sums answerable from the index alone.
CREATE INDEX ix_invoice1_pro_lot ON invoice1 (pro_no, attrib, stk_post, pro_qty);
CREATE INDEX ix_invoice1_cust_pro ON invoice1 (cust_no, pro_no);
CREATE INDEX ix_quotation_cust_no ON quotation (cust_no);
CREATE INDEX ix_quotation_p_bill ON quotation (p_bill);
CREATE INDEX ix_quotation1_inv_no ON quotation1 (inv_no);
CREATE INDEX ix_quotation1_pro_lot ON quotation1 (pro_no, attrib, stk_post);
CREATE INDEX ix_quotation1_cust_pro ON quotation1 (cust_no, pro_no);
CREATE INDEX ix_order0_cust_no ON order0 (cust_no);
CREATE INDEX ix_order0_p_bill ON order0 (p_bill);
CREATE INDEX ix_order1_inv_no ON order1 (inv_no);
CREATE INDEX ix_order1_pro_lot ON order1 (pro_no, attrib, stk_post, pro_qty);
CREATE INDEX ix_order1_cust_pro ON order1 (cust_no, pro_no);
CREATE INDEX ix_tmpord_cust_no ON tmpord (cust_no);
CREATE INDEX ix_tmpord_p_bill ON tmpord (p_bill);
CREATE INDEX ix_tmpord1_inv_no ON tmpord1 (inv_no);
CREATE INDEX ix_tmpord1_pro_lot ON tmpord1 (pro_no, attrib, stk_post);
CREATE INDEX ix_tmpord1_cust_pro ON tmpord1 (cust_no, pro_no);
CREATE INDEX ix_invoice1_inv_ref ON invoice1 (inv_ref);

-- Date-range filters compare the yyyymmdd cut of the date text, these indexes hold exactly
-- that expression so the planner can use them.
CREATE INDEX ix_invoice_inv_date_ymd ON invoice ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)));
CREATE INDEX ix_invoice_due_date_ymd ON invoice ((substr(due_date,7,4)||substr(due_date,4,2)||substr(due_date,1,2)));
CREATE INDEX ix_quotation_inv_date_ymd ON quotation ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)));
CREATE INDEX ix_order0_inv_date_ymd ON order0 ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)));
CREATE INDEX ix_order0_due_date_ymd ON order0 ((substr(due_date,7,4)||substr(due_date,4,2)||substr(due_date,1,2)));
CREATE INDEX ix_tmpord_inv_date_ymd ON tmpord ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)));
CREATE INDEX ix_order1_exp_date_ymd ON order1 ((substr(exp_date,7,4)||substr(exp_date,4,2)||substr(exp_date,1,2)));
CREATE INDEX ix_memory_stock_inv_date_ymd ON memory_stock ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)));
-- Line dates: the data reduction's grouped sums and deletes by cut-off, the rankings' date range; product
-- and quantity ride along.
CREATE INDEX ix_order1_inv_date_ymd ON order1 ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)), pro_no, pro_qty);
CREATE INDEX ix_invoice1_inv_date_ymd ON invoice1 ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)), pro_no, pro_qty);

-- The registers' grids order by the search column with empty values first; these indexes serve that order.
CREATE INDEX ix_product_name_order ON product ((coalesce(pro_name,'')), pro_no);
CREATE INDEX ix_product_group_order ON product ((coalesce(pro_group,'')), pro_no);
CREATE INDEX ix_customer_name_order ON customer ((coalesce(cust_name,'')), cust_no);
CREATE INDEX ix_customer_tel_order ON customer ((coalesce(cust_tel,'')), cust_no);
CREATE INDEX ix_supply_name_order ON supply ((coalesce(cust_name,'')), cust_no);
CREATE INDEX ix_sale_name_order ON sale ((coalesce(sale_name,'')), sale_no);

-- The sale form lists the quotations of one kind (the number's fifth character) by number.
CREATE INDEX ix_quotation_kind_no ON quotation ((substr(inv_no,5,1)), inv_no);
