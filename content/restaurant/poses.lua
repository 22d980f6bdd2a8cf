-- Camera poses as the rig's pose store keeps them: a name, a world position, a rotation from Euler
-- degrees (turned about z, then x, then y, as the engine does) and the camera's lens.
local P = {}

local function quat(ex, ey, ez)
  local function axis(x, y, z, deg)
    local h = math.rad(deg) / 2
    local s = math.sin(h)
    return { x * s, y * s, z * s, math.cos(h) }
  end
  local function mul(a, b)
    return {
      a[4] * b[1] + a[1] * b[4] + a[2] * b[3] - a[3] * b[2],
      a[4] * b[2] - a[1] * b[3] + a[2] * b[4] + a[3] * b[1],
      a[4] * b[3] + a[1] * b[2] - a[2] * b[1] + a[3] * b[4],
      a[4] * b[4] - a[1] * b[1] - a[2] * b[2] - a[3] * b[3],
    }
  end
  local q = mul(mul(axis(0, 1, 0, ey), axis(1, 0, 0, ex)), axis(0, 0, 1, ez))
  return { x = q[1], y = q[2], z = q[3], w = q[4] }
end

-- The forward direction of a camera pitched `pitch` degrees down and turned `yaw` degrees about y.
local function forward(pitch, yaw)
  local p, y = math.rad(pitch), math.rad(yaw)
  return math.sin(y) * math.cos(p), -math.sin(p), math.cos(y) * math.cos(p)
end

-- A pose at `at` looking with `rot` = { pitch, yaw }; `shadows`, when given, is how far from the camera
-- its shadows reach there (a close view's short reach keeps their edges smooth).
function P.pose(name, at, rot, fov, shadows)
  local q = quat(rot[1], rot[2], 0)
  return {
    _desc = name, _position = at, _localPosition = at, _rotation = q, _localRotation = q,
    _angle = { rot[1], rot[2], 0 }, _localAngle = { rot[1], rot[2], 0 },
    _fieldofView = fov or 22, _nearClipPlane = .3, _farClipPlane = 60, _shadowDistance = shadows or 0,
  }
end

-- A pose `dist` metres back from `target` along the view of { pitch, yaw }.
function P.look(name, target, rot, dist, fov, shadows)
  local fx, fy, fz = forward(rot[1], rot[2])
  return P.pose(name, { target[1] - fx * dist, target[2] - fy * dist, target[3] - fz * dist }, rot, fov,
    shadows)
end

return P
