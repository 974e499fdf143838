#pragma once

// Adds the settings and maintenance windows to FormRegistry: TRef_Sys_Sql, TRef_Office_Sql,
// TRef_Print, Tcheck_head, TCut_Lankor and TAboutMe.
void registerSettingsForms();
