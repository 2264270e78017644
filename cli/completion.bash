# bash completion of zetostr: its options first on the line, and the
# entry names wherever an entry is expected (first, or after --help, --each
# or --). The names come from the command itself (zetostr --list), so they
# are always those of the installed library.
_zetostr() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local words=""
  if [ "$COMP_CWORD" -eq 1 ]; then
    words="--each --list --search --help --version --"
  elif [ "$COMP_CWORD" -ne 2 ]; then
    return 0
  else
    case ${COMP_WORDS[1]} in
      --help | -h | --each | --) ;;
      *) return 0 ;;
    esac
  fi
  words="$words $("${COMP_WORDS[0]}" --list 2>/dev/null | cut -d ' ' -f 1)"
  # shellcheck disable=SC2207 # compgen gives one name a line, none with spaces
  COMPREPLY=($(compgen -W "$words" -- "$cur"))
}
complete -F _zetostr zetostr
