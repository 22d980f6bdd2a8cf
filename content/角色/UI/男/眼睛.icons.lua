-- The chef editor's cells for the boy's eyes, rendered from the part models, front on.
local icons = require "kit.icons"
return icons.atlas { size = 200, units = 150,
  icons.thing { "眼睛01", "cast/chef/boy/eye01", elevation = 0 },
  icons.thing { "眼睛02", "cast/chef/boy/eye02", elevation = 0 },
  icons.thing { "眼睛03", "cast/chef/boy/eye03", elevation = 0 },
  icons.thing { "眼睛04", "cast/chef/boy/eye04", elevation = 0 },
  icons.thing { "眼睛05", "cast/chef/boy/eye05", elevation = 0 },
  icons.thing { "眼睛06", "cast/chef/boy/eye06", elevation = 0 },
  icons.thing { "眼睛07", "cast/chef/boy/eye07", elevation = 0 },
  icons.thing { "眼睛08", "cast/chef/boy/eye08", elevation = 0 },
  icons.thing { "眼睛09", "cast/chef/boy/eye09", elevation = 0 },
}
