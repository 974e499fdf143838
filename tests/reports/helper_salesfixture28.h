#pragma once

// One small shop for the sales listings and the histories: two offices, bills at set times, a
// credit note, serial numbers, lines of other stk_post, parties missing from their registers,
// salespersons with and without a rate.
inline const char *const kSalesShop = R"SQL(
update kelvosys set have_vat = '1';
insert into sale (sale_no, sale_name, sale_tel, sale_com) values
 ('E01', 'สมชาย', '081', 2.5), ('E02', 'สมหญิง', '082', 50), ('E03', 'วิชัย', '083', NULL);
insert into supply (cust_no, cust_name, cust_group) values ('S01', 'ร้านหนึ่ง', 'G1'), ('S02', 'ร้านสอง', 'G2');
insert into customer (cust_no, cust_name, cust_group) values ('C01', 'ลูกค้าหนึ่ง', 'A'), ('C02', 'ลูกค้าสอง', 'B');
insert into product (pro_no, pro_name, pro_group) values ('A', 'น้ำปลา', 'F'), ('B', 'ชา', 'T'), ('C', 'กาแฟ', '');
insert into invoice (inv_no, of_no, inv_date, inv_time, due_date, cust_no, cust_name, sale_no, sale_name, total, discount) values
 ('IVAA2000001', '000', '01/02/2567', '23:00:00', '15/03/2567', 'C01', 'ลูกค้าหนึ่ง', 'E01', 'สมชาย', 1000, 10),
 ('IVAA2000002', '001', '02/02/2567', '05:00:00', '01/02/2567', 'C02', 'ลูกค้าสอง', 'E02', 'สมหญิง', 0.0003, 0),
 ('IVAA2000003', '000', '01/02/2567', '07:00:00', '01/03/2567', 'C01', 'ลูกค้าหนึ่ง', 'E01', 'สมชาย', 107, 1),
 ('IVAA2000004', '000', '01/02/2567', '18:00:00', '01/02/2567', 'C09', 'ขาจร', 'E09', 'นิรนาม', 50, 0),
 ('IVCN2000001', '000', '03/02/2567', '08:00:00', '03/02/2567', 'C01', 'ลูกค้าหนึ่ง', 'E01', 'สมชาย', -100, 0),
 ('IVAA1000001', '000', '01/02/2567', '20:00:00', '01/02/2567', 'C01', 'ลูกค้าหนึ่ง', 'E01', 'สมชาย', 30, 2),
 ('IVAA2000005', '001', '02/02/2567', '12:00:00', '02/02/2567', 'C02', 'ลูกค้าสอง', '', '', 5, 0);
insert into invoice1 (inv_no, of_no, cust_no, pro_no, pro_name, attrib, attrib2, pro_qty, pro_unit, unit_price, price, s_price, discount, tax, total, stk_post) values
 ('IVAA2000001', '000', 'C01', 'A', 'น้ำปลา', 'SN1', 'X1', 1, 'ขวด', 107, 107, 110, 0, 7, 107, 1),
 ('IVAA2000001', '000', 'C01', 'B', 'ชา', 'SN2', 'X2', 1, 'กล่อง', 1.785, 1.785, 2, 0, 0.125, 1.91, 1),
 ('IVAA2000002', '001', 'C02', 'A', 'น้ำปลา', '', 'X1', 1, 'ขวด', 10, 10, 10, 0, 0.7, 10.7, 1),
 ('IVAA2000003', '000', 'C01', 'B', 'ชา', '', '', 2, 'กล่อง', 50, 100, 50, 0, 7, 107, 1),
 ('IVAA2000004', '000', 'C09', 'C', 'กาแฟ', '', 'X1 ', 1, 'ถุง', 50, 50, 50, 0, 3.5, 53.5, 0),
 ('IVAA1000001', '000', 'C01', 'A', 'น้ำปลา', '', '', 3, 'ขวด', 10, 30, 10, 0, 0, 30, 1),
 ('IVAA2000005', '001', 'C02', 'C', 'กาแฟ', 'SN9', 'X9', 1, 'ถุง', 5, 5, 5, 0, 0.35, 5.35, 1);
insert into order0 (inv_no, of_no, inv_date, cust_no, cust_name, sale_name, ref_order, total, discount) values
 ('RCAA4000001', '000', '01/02/2567', 'S01', 'ร้านหนึ่ง', 'สมชาย', 'PO-1', 160.5, 5),
 ('RCAA4000002', '001', '05/02/2567', 'S03', 'ร้านสาม', 'วิชัย', NULL, 40, 0),
 ('RCAA4000003', '000', '06/02/2567', 'S02', 'ร้านสอง', 'สมหญิง', NULL, 44, 0);
insert into order1 (inv_no, of_no, cust_no, pro_no, pro_name, attrib, attrib2, pro_qty, pro_unit, unit_price, price, s_price, discount, tax, total, stk_post) values
 ('RCAA4000001', '000', 'S01', 'A', 'น้ำปลา', 'LOT1', 'X1', 10, 'ขวด', 10, 100, 12, 0, 7, 107, 2),
 ('RCAA4000001', '000', 'S01', 'B', 'ชา', '', '', 5, 'กล่อง', 10, 50, 15, 0, 3.5, 53.5, 2),
 ('RCAA4000002', '001', 'S03', 'A', 'น้ำปลา', 'LOT2', '', 4, 'ขวด', 10, 40, 12, 0, 0, 40, 2),
 ('RCAA4000003', '000', 'S02', 'C', 'กาแฟ', '', '', 1, 'ถุง', 20, 20, 25, 0, 0, 20, 1),
 ('RCAA4000003', '000', 'S02', 'A', 'น้ำปลา', '', '', 2, 'ขวด', 12, 24, 12, 0, 0, 24, 2);
)SQL";
