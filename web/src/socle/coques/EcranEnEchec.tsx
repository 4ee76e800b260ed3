// The screen inside a shell, or its failure: a read or a computation that fails (the domain out of memory,
// a query refused) fails its screen alone, which then says so; the menu, the header and the other screens
// go on. Another address tries again.
import { Component, type ReactNode } from 'react';
import { useLocation } from 'react-router';
import { Note } from '../../design/Note';

export const ECRAN_EN_ECHEC =
  "Cet écran n'a pas pu être lu sur cet appareil. Le reste de l'application marche ; rechargez la page pour réessayer.";

class Limite extends Component<{ children: ReactNode }, { erreur: unknown }> {
  override state: { erreur: unknown } = { erreur: null };

  static getDerivedStateFromError(erreur: unknown) {
    return { erreur };
  }

  override componentDidCatch(erreur: unknown) {
    console.error("L'écran a échoué :", erreur);
  }

  override render() {
    if (this.state.erreur === null) return this.props.children;
    return (
      <Note ton="er" icone="attention" alerte>
        {ECRAN_EN_ECHEC}
      </Note>
    );
  }
}

export function EcranOuSonEchec({ children }: { children: ReactNode }) {
  const { pathname } = useLocation();
  return <Limite key={pathname}>{children}</Limite>;
}
