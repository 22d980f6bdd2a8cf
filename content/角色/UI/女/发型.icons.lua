-- The chef editor's cells for the girl's hairs, rendered from the part models, front on.
local icons = require "kit.icons"
return icons.atlas { size = 200, units = 140,
  icons.thing { "发型01", "cast/chef/girl/hair01", elevation = 0 },
  icons.thing { "发型02", "cast/chef/girl/hair02", elevation = 0 },
  icons.thing { "发型03", "cast/chef/girl/hair03", elevation = 0 },
  icons.thing { "发型04", "cast/chef/girl/hair04", elevation = 0 },
  icons.thing { "发型05", "cast/chef/girl/hair05", elevation = 0 },
  icons.thing { "发型06", "cast/chef/girl/hair06", elevation = 0 },
  icons.thing { "发型07", "cast/chef/girl/hair07", elevation = 0 },
  icons.thing { "发型08", "cast/chef/girl/hair08", elevation = 0 },
  icons.thing { "发型09", "cast/chef/girl/hair09", elevation = 0 },
}
