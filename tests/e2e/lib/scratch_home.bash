# A fresh home folder below $tmp for one run of the real program: the XDG
# data folder, Mesa's software renderer, OpenAL's null output, and a
# stand-in browser that records what it was asked to open (the first exit
# opens the getting-started page) in $tmp/urls.txt. Defines $data, the
# game's per-user data folder.
scratch_home() {
  mkdir -p "$tmp/home" "$tmp/bin"
  export HOME="$tmp/home"
  export XDG_DATA_HOME="$tmp/home/.local/share"
  export LIBGL_ALWAYS_SOFTWARE=1
  export ALSOFT_DRIVERS=null
  cat > "$tmp/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$1" >> "$tmp/urls.txt"
STUB
  chmod +x "$tmp/bin/xdg-open"
  export PATH="$tmp/bin:$PATH"
  data="$XDG_DATA_HOME/Quorvanel Games/Zellomar"
}
