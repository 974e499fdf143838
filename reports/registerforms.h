#pragma once

// Adds the report windows to core's FormRegistry under their class names.
void registerReportForms();
