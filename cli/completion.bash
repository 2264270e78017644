# bash completion of zetostr: its options first on the line, and the
# entry names wherever an entry is expected (first, or after --help, --each
# or --, each after the options that set up the run). The names come from the command itself (zetostr --list), so they
# are always those of the installed library.
_zetostr() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  # The options that set up the run come first (--idioma with its code):
  # the command starts after them.
  local at=1
  while [ "$at" -lt "$COMP_CWORD" ]; do
    case ${COMP_WORDS[at]} in
      --strict | --locale) at=$((at + 1)) ;;
      --idioma) at=$((at + 2)) ;;
      *) break ;;
    esac
  done
  [ "$at" -le "$COMP_CWORD" ] || return 0  # the language code
  local words=""
  if [ "$COMP_CWORD" -eq "$at" ]; then
    words="--strict --locale --idioma --each --list --search --help --version --"
  elif [ "$COMP_CWORD" -ne $((at + 1)) ]; then
    return 0
  else
    case ${COMP_WORDS[at]} in
      --help | -h | --each | --) ;;
      *) return 0 ;;
    esac
  fi
  words="$words $("${COMP_WORDS[0]}" --list 2>/dev/null | cut -d ' ' -f 1)"
  # shellcheck disable=SC2207 # compgen gives one name a line, none with spaces
  COMPREPLY=($(compgen -W "$words" -- "$cur"))
}
complete -F _zetostr zetostr
